#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzzers (tests/fuzz) with clang and libFuzzer in build-fuzz/,
# replays every stored input under their checks, then runs each fuzzer for
# SEGUNDOS (60 by default) from a scratch copy of its stored corpus: one at a
# time, at the lowest priority. Any finding fails the run; its input is left
# in build-fuzz/hallazgos/. What a run found worth keeping is merged into the
# stored corpus, minimised, by hand:
#   build-fuzz/tests/fuzz/fuzz_tabla -merge=1 tests/fuzz/corpus/tabla build-fuzz/trabajo/tabla
# Usage: scripts/fuzz.sh [SEGUNDOS]
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
segundos="${1:-60}"
"$raiz/scripts/instalar.sh" fuzz
dir="$raiz/build-fuzz"
CC=clang CXX=clang++ cmake -S "$raiz" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_FUZZ=ON
nice -n 19 cmake --build "$dir" -j1
(cd "$dir" && nice -n 19 ctest --output-on-failure)

rm -rf "$dir/hallazgos" "$dir/trabajo"
mkdir -p "$dir/hallazgos"
for objetivo in tabla opciones ejemplos analisis; do
  trabajo="$dir/trabajo/$objetivo"
  mkdir -p "$trabajo"
  cp "$raiz/tests/fuzz/corpus/$objetivo"/* "$trabajo/"
  # A second on one input is a hang, but for the analyses, which take that
  # long on a few dozen stars here: they get small tables and a minute.
  limites=(-max_len=8192 -timeout=1)
  [ "$objetivo" = analisis ] && limites=(-max_len=1024 -timeout=60)
  echo "fuzz: fuzz_$objetivo, $segundos s"
  nice -n 19 "$dir/tests/fuzz/fuzz_$objetivo" "$trabajo" "${limites[@]}" \
    -dict="$raiz/tests/fuzz/$objetivo.dict" -max_total_time="$segundos" -print_final_stats=1 \
    -artifact_prefix="$dir/hallazgos/$objetivo-" 2> "$dir/trabajo/$objetivo.log" || {
    tail -n 40 "$dir/trabajo/$objetivo.log"
    echo "fuzz: fuzz_$objetivo ha encontrado un fallo; la entrada está en $dir/hallazgos/" >&2
    exit 1
  }
  grep -E '^#[0-9]+[[:space:]]+DONE|^stat::' "$dir/trabajo/$objetivo.log" || true
  echo "fuzz: corpus de $objetivo: $(ls "$raiz/tests/fuzz/corpus/$objetivo" | wc -l) guardadas, $(ls "$trabajo" | wc -l) tras la prueba"
done
echo "fuzz: ningún hallazgo"
