#!/usr/bin/env bash
# However the player is stopped, its game goes with it; stopped by a signal it can catch, it also
# removes the save folder it made.
# Usage: ends_with_its_game.sh PLAYTHROUGH
set -uo pipefail
set -m  # else a background job would start with interrupts ignored
player=$1
failed=0

# The processes, the player's and its games', that were started with this temporary folder.
started_in() {
  grep -lsz "^TMPDIR=$1\$" /proc/[0-9]*/environ | cut -d/ -f3
}

all_gone_within_a_few_seconds() {
  for _ in $(seq 50); do
    [[ -z $(started_in "$1") ]] && return 0
    sleep 0.1
  done
  return 1
}

for signal in INT TERM HUP KILL; do
  temporary=$(mktemp -d)
  TMPDIR=$temporary "$player" --monkey 1 --frames 100000000 >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 100); do
    [[ -n $(pgrep -P "$pid") ]] && break
    sleep 0.1
  done
  sleep 1
  kill -"$signal" "$pid"
  if ! all_gone_within_a_few_seconds "$temporary"; then
    echo "$signal: still running: $(started_in "$temporary" | xargs)"
    started_in "$temporary" | xargs -r kill -KILL
    failed=1
  fi
  wait "$pid" 2>/dev/null
  status=$?
  if [[ $signal != KILL ]]; then
    ((status == 128 + $(kill -l "$signal"))) ||
      { echo "$signal: the player ended with status $status"; failed=1; }
    left=$(find "$temporary" -mindepth 1 -maxdepth 1)
    [[ -z $left ]] || { echo "$signal: left behind: $left"; failed=1; }
  fi
  rm -rf "$temporary"
done
exit $failed
