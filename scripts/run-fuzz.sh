#!/usr/bin/env bash
# Runs every fuzz target for a while: scripts/run-fuzz.sh BUILD_DIR [SECONDS]
# (BUILD_DIR configured with clang, VORTILO_SANITIZE and VORTILO_FUZZ, as
# `make fuzz` does). New inputs go to BUILD_DIR/fuzz-found/<reader>, inputs
# that break a reader to BUILD_DIR/fuzz-artifacts/. Ends with a failure
# status when any target found one.
set -uo pipefail
build=${1:?usage: run-fuzz.sh BUILD_DIR [SECONDS]}
seconds=${2:-60}
here=$(cd "$(dirname "$0")/.." && pwd)
status=0
for target in "$build"/bin/fuzz_*; do
  reader=${target##*/fuzz_}
  mkdir -p "$build/fuzz-found/$reader" "$build/fuzz-artifacts"
  log="$build/fuzz-artifacts/$reader.log"
  echo "== $reader : $seconds s"
  if "$target" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
       -artifact_prefix="$build/fuzz-artifacts/" \
       "$build/fuzz-found/$reader" "$here/fuzz/corpus/$reader" >"$log" 2>&1; then
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)|DONE' "$log"
  else
    status=1
    echo "   problème trouvé : voir $log"
    grep -E 'ERROR|property failed|Test unit written' "$log"
  fi
done
exit $status
