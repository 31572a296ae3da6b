#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang, optimised, address and undefined-behaviour
# sanitizers) and runs each for a bounded time from its seeds in fuzz/corpus/ and content/.
# A crash, leak or sanitizer report fails the run; its input is kept under build/fuzz/findings/.
# Usage: scripts/fuzz.sh [seconds per target, default 30]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
scripts/setup.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

declare -A seeds=(
  [scene_loader]="content/scenes content/templates"
  [pref_array]=""
  [localization_csv]="content/localization"
  [input_script]="scripts/levels"
  [project_settings]=""
  [audio_clip]="content/audio"
)
mkdir -p build/fuzz/findings
failed=0
summary=""
for target in scene_loader pref_array localization_csv input_script project_settings audio_clip; do
  work=build/fuzz/corpus/$target
  mkdir -p "$work"
  log=build/fuzz/$target.log
  status=0
  # shellcheck disable=SC2086
  build/fuzz/fuzz_$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/findings/$target- "$work" fuzz/corpus/$target ${seeds[$target]} >"$log" 2>&1 \
    || status=$?
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  findings=$(find build/fuzz/findings -name "$target-*" | wc -l)
  summary+=$(printf '%-18s %10s execs  %s findings  exit %s' "$target" "${execs:-?}" "$findings" "$status")$'\n'
  if [ "$status" -ne 0 ]; then
    failed=1
    tail -n 60 "$log"
  fi
done
echo "fuzz: ${seconds} s per target"
printf '%s' "$summary"
exit $failed
