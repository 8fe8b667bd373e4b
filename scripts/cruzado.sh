#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the numeric core and its test of bits for arm64 with Debian's cross
# compiler (Highway's arm64 library through multiarch) in build-arm64/, and
# runs the test under qemu at every arm64 instruction set qemu emulates
# (NEON, SVE, SVE2).
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
"$raiz/scripts/instalar.sh" cruzado
dir="$raiz/build-arm64"
cmake -S "$raiz" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DVELMORA_SOLO_NUCLEO=ON \
  -DCMAKE_TOOLCHAIN_FILE="$raiz/cmake/aarch64-linux-gnu.cmake"
cmake --build "$dir" -j"$(nproc)"
file "$dir/nucleo_bits" | grep -q "ARM aarch64"
cd "$dir"
export QEMU_LD_PREFIX=/ # the multiarch arm64 C library, see cmake/aarch64-linux-gnu.cmake
ctest --output-on-failure
