# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that need a private X server: starts Xvfb on a free
# display it picks itself, waits until it says it is ready, and exports
# DISPLAY. The server stops with the script (its caller's EXIT trap kills
# the jobs).
xvfb_listo="$(mktemp -u)"
mkfifo "$xvfb_listo"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$xvfb_listo" >/dev/null 2>&1 &
read -r xvfb_numero < "$xvfb_listo"
rm -f "$xvfb_listo"
export DISPLAY=":$xvfb_numero"
