#!/usr/bin/env bash
# Every nonsense count or seed is refused at once, in one line, with status 2.
# Usage: refuses_nonsense.sh PLAYTHROUGH
set -uo pipefail
player=$1
failed=0
while read -r -a arguments; do
  arguments=("${arguments[@]/#\'\'/}")  # '' stands for an empty argument
  error=$(timeout 20 "$player" "${arguments[@]}" 2>&1 >/dev/null)
  status=$?
  lines=$(printf '%s' "$error" | grep -c '')
  if [[ $status != 2 || $lines != 1 ]]; then
    echo "${arguments[*]}: status $status, $lines lines: $error"
    failed=1
  fi
done <<'CASES'
--monkey 1 --frames -1
--monkey 1 --frames 0
--monkey 1 --frames 99999999999999999999
--monkey 1 --frames 2.5
--monkey -5 --frames 10
--monkey 18446744073709551616 --frames 10
heart/1 --clumsy -1
heart/1 --clumsy seven
--monkey 1 --frames 5184000001
heart/1 --frames 100
heart/1 --data-dir ''
heart/1 --data-dir /proc/patchwell
heart/1 --shots ''
heart/1 --shots shots --every 0
heart/1 --shots shots --every -0.5
heart/1 --shots shots --every nan
heart/1 --shots shots --every inf
heart/1 --bench=3
CASES
exit $failed
