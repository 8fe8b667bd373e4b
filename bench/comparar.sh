#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of the window's benchmarks side by side in one X server, in
# turns (A B A B ...), so that both see the same machine; prints each
# benchmark's median over the rounds, for both, and their ratio B/A:
#   bench/comparar.sh A/bench_ventana B/bench_ventana [rounds] [options ...]
# e.g. bench/comparar.sh ../base/build/bench/bench_ventana build/bench/bench_ventana 5 --benchmark_filter=Clic
set -euo pipefail
a="$(realpath "$1")"
b="$(realpath "$2")"
rondas="${3:-5}"
shift 3 || shift $#
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$dir"' EXIT
dir=$(mktemp -d)
source "$(dirname "$(realpath "$0")")/../tests/xvfb.sh"
for r in $(seq "$rondas"); do
  for lado in a b; do
    exe=$a; [ "$lado" = b ] && exe=$b
    QT_QPA_PLATFORM=xcb "$exe" "$@" --benchmark_format=json >"$dir/$lado$r.json" 2>/dev/null
  done
done
python3 - "$dir" "$rondas" <<'PY'
import json, statistics, sys
d, rondas = sys.argv[1], int(sys.argv[2])
def leer(lado):
    res = {}
    for r in range(1, rondas + 1):
        for b in json.load(open(f"{d}/{lado}{r}.json"))["benchmarks"]:
            if b.get("run_type") == "aggregate":
                continue
            fila = res.setdefault(b["name"], {})
            fila.setdefault("tiempo", []).append(b["real_time"])
            for k, v in b.items():
                if k.endswith("_ms") or k == "rectangulos":
                    fila.setdefault(k, []).append(v)
    return res
A, B = leer("a"), leer("b")
print(f"{'benchmark':44} {'A (ms)':>9} {'B (ms)':>9} {'B/A':>6}   phases A -> B (ms)")
for nombre in A:
    if nombre not in B:
        continue
    ma, mb = statistics.median(A[nombre]["tiempo"]), statistics.median(B[nombre]["tiempo"])
    fases = "  ".join(f"{k.removesuffix('_ms')} {statistics.median(A[nombre][k]):.3g}->{statistics.median(B[nombre][k]):.3g}"
                      for k in A[nombre] if k != "tiempo" and k in B[nombre])
    print(f"{nombre:44} {ma:9.3f} {mb:9.3f} {mb / ma:6.2f}   {fases}")
PY
