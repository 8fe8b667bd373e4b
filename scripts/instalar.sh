#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
set -euo pipefail
paquetes=(cmake g++ make qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation
          qt6-translations-l10n locales
          xvfb xdotool x11-utils x11-apps libbenchmark-dev)
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${faltan[@]}"
fi
