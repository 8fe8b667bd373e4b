#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the engine (every floor below the window, which needs no toolkit:
# none of arm64 is installed) and its tests of bits for arm64 with Debian's
# cross compiler (Highway's arm64 library through multiarch) in build-arm64/,
# and runs the tests under qemu at every arm64 instruction set qemu emulates
# (NEON, SVE, SVE2).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/instalar.sh" cruzado
dir="$raiz/build-arm64"
cmake -S "$raiz" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DVELMORA_SOLO_MOTOR=ON \
  -DCMAKE_TOOLCHAIN_FILE="$raiz/cmake/aarch64-linux-gnu.cmake"
cmake --build "$dir" -j"$(nproc)"
file "$dir/nucleo_bits" "$dir/motor_bits" | grep -c "ARM aarch64" | grep -qx 2
cd "$dir"
export QEMU_LD_PREFIX=/ # the multiarch arm64 C library, see cmake/aarch64-linux-gnu.cmake
ctest --output-on-failure
