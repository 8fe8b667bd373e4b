#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's benchmarks in a private X server (the clicks need one):
#   bench/ventana.sh [path to bench_ventana] [its options ...]
# e.g. bench/ventana.sh build/bench/bench_ventana --benchmark_filter=Clic
set -euo pipefail
exe="$(realpath "${1:-build/bench/bench_ventana}")"
shift || true
trap 'kill $(jobs -p) 2>/dev/null || true' EXIT
source "$(dirname "$(realpath "$0")")/../tests/xvfb.sh"
QT_QPA_PLATFORM=xcb "$exe" "$@"
