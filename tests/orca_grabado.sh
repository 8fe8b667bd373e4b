#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Works the program by keys under a real screen reader, Orca, speaking
# through speech-dispatcher and espeak-ng (in Spanish, into a silent audio
# driver), and prints what the speech server was given to say: one line per
# utterance, in order, newlines inside one shown as \n. Orca's key echo and
# braille are off, so after its greeting the lines are its reading of the
# program. Everything runs on a private session bus and X server, with a
# throwaway home; an Orca already running for this user is left alone.
# Usage: orca_grabado.sh VELMORA   (exit 77: Orca or its speech is missing)
set -euo pipefail
[ $# = 1 ] || { echo "uso: $0 VELMORA" >&2; exit 2; }
exe="$(realpath "$1")"
aqui="$(cd "$(dirname "$0")" && pwd)"

if [ -z "${ORCA_GRABADO_CARPETA:-}" ]; then
  for c in orca speech-dispatcher espeak-ng Xvfb xdotool dbus-run-session /usr/bin/python3; do
    command -v "$c" >/dev/null || { echo "orca_grabado: falta $c" >&2; exit 77; }
  done
  # The espeak-ng module and the libao audio plugin come in packages of
  # their own; the plugin's folder names the architecture.
  [ -x /usr/lib/speech-dispatcher-modules/sd_espeak-ng ] ||
    { echo "orca_grabado: falta speech-dispatcher-espeak-ng" >&2; exit 77; }
  compgen -G '/usr/lib/*/speech-dispatcher/spd_libao.so' >/dev/null ||
    { echo "orca_grabado: falta speech-dispatcher-audio-plugins" >&2; exit 77; }
  # Orca refuses to start beside another of the same user, and its
  # --replace would kill that one: a person's own screen reader is not ours.
  if pgrep -u "$(id -u)" -x orca >/dev/null 2>&1; then
    echo "orca_grabado: otro Orca de este usuario está en marcha; no se toca" >&2
    exit 77
  fi
  carpeta="$(mktemp -d)"
  trap 'rm -rf "$carpeta"' EXIT
  # The bus and the accessibility daemons chatter on stdout and stderr:
  # kept aside, shown only on failure; this script's own messages go to fd 3.
  rc=0
  ORCA_GRABADO_CARPETA="$carpeta" dbus-run-session -- bash "$0" "$exe" \
    3>&2 >"$carpeta/bus.out" 2>"$carpeta/bus.err" || rc=$?
  if [ "$rc" != 0 ]; then tail -n 20 "$carpeta/bus.err" >&2; exit "$rc"; fi
  cat "$carpeta/dichos.txt"
  exit 0
fi

# --- Inside the private session bus. ---
carpeta="$ORCA_GRABADO_CARPETA"
falla() { echo "orca_grabado: $*" >&3; exit 1; }
# A speech server stuck on its audio ignores TERM: what still runs five
# seconds later gets KILL, so the run always ends.
parar() {
  local p
  for p in $(jobs -p); do kill "$p" 2>/dev/null || true; done
  for p in $(jobs -p); do
    timeout 5 tail --pid="$p" -f /dev/null || kill -KILL "$p" 2>/dev/null || true
  done
  wait || true
}
trap parar EXIT

export HOME="$carpeta/casa" XDG_RUNTIME_DIR="$carpeta/run"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME/orca" "$carpeta/trabajo"
chmod 700 "$XDG_RUNTIME_DIR"

# No sound card: libao's null driver takes the audio, so synthesis runs to
# the end at once instead of blocking Orca on a missing device. Level 5 logs
# each message the server queues, which is the record read at the end.
voz="$carpeta/voz"
registro="$voz/speech-dispatcher.log"
mkdir -p "$voz"
printf 'default_driver=null\n' >"$HOME/.libao"
{ grep -vE '^[[:space:]]*(AudioOutputMethod|LogLevel|LogDir|DefaultModule|DefaultLanguage)' \
    /etc/speech-dispatcher/speechd.conf
  printf 'AudioOutputMethod "libao"\nDefaultModule espeak-ng\nDefaultLanguage "es"\n'
} >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
speech-dispatcher -s -t 0 -l 5 -L "$voz" >"$carpeta/speechd.err" 2>&1 &
for _ in $(seq 100); do
  [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] || falla "speech-dispatcher no abrió su socket"

# Spanish voice; key echo and braille off so only the reading is recorded.
cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<'EOF'
{
  "general": {
    "enableSpeech": true,
    "enableKeyEcho": false,
    "enableBraille": false,
    "voices": {"default": {"established": false, "family": {"lang": "es", "dialect": "", "name": null, "variant": null}}}
  },
  "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
  "pronunciations": {},
  "keybindings": {}
}
EOF

source "$aqui/xvfb.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb

dichos() {
  local n
  n="$(grep -ac 'Queueing message |' "$registro" 2>/dev/null)" || true
  echo "${n:-0}"
}

# Waits until the screen reader has been silent for two seconds: it has read
# what the last keys changed. The server log grows while anything is said.
calma() {
  local antes="" ahora quieto=0
  while [ "$quieto" -lt 8 ]; do
    sleep 0.25
    ahora="$(stat -c %s "$registro" 2>/dev/null || echo 0)"
    if [ "$ahora" = "$antes" ]; then quieto=$((quieto + 1)); else quieto=0; antes="$ahora"; fi
  done
}

LANGUAGE=es orca >"$carpeta/orca.err" 2>&1 &
# Orca greets when it is listening; the program starts after that, so its
# first window and focus are heard.
for _ in $(seq 300); do
  [ "$(dichos)" -gt 0 ] && break
  sleep 0.1
done
[ "$(dichos)" -gt 0 ] || falla "Orca no dijo nada al arrancar: $(tail -n 3 "$carpeta/orca.err" | tr '\n' ' ')"
calma

(cd "$carpeta/trabajo" && exec "$exe" --semilla 3) >"$carpeta/velmora.err" 2>&1 &
ventana="$(timeout 20 xdotool search --sync --onlyvisible --name '^Velmora 2$' | head -1)" || true
[ -n "$ventana" ] || falla "no apareció la ventana"
xdotool windowfocus --sync "$ventana"
calma

paso() { xdotool key --delay 100 "$@"; calma; }
# Busc.-Masiva; the star list; back to the drawing, its keyboard cursor
# and one step right.
paso Tab space
paso Tab Down
paso shift+Tab shift+Tab
paso l
paso shift+Right

# Everything stops first, so nothing is queued while the log is read.
parar
/usr/bin/python3 - "$registro" >"$carpeta/dichos.txt" <<'EOF'
import html, re, sys
texto = open(sys.argv[1], encoding="utf-8", errors="replace").read()
for m in re.finditer(r"Queueing message \|(.*?)\| with priority", texto, re.S):
    dicho = html.unescape(re.sub(r"<[^>]*>", "", m.group(1)))
    print(dicho.replace("\n", "\\n"), flush=True)
EOF
