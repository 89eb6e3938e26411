#!/usr/bin/env bash
# Runs fuzz targets until each has run GOAL executions of new inputs in the kept logs (the
# total fuzz/tally.sh counts: the corpus run again at the start of each run left out), with
# KORVATH_FUZZ_JOBS processes (8) at once.
#   fuzz/campaign.sh GOAL [NAME...]      default: every target
# A free process takes the target with the most time left at its latest rate, shared by
# the processes already on it, and runs it for at most KORVATH_FUZZ_CHUNK seconds (300)
# and at least a third of that; several processes on one target share its corpus. A
# target that finds a crash, a hang or a leak is not run again; the exit code is then 1. A
# process starts a run only while fewer than KORVATH_FUZZ_JOBS fuzzing processes run on
# the machine. Input lengths as for fuzz/run.sh. A corpus that has grown until a run
# mostly runs it again is shrunk with fuzz/merge.sh between campaigns.
set -euo pipefail
cd "$(dirname "$0")/.."
goal=${1:?usage: fuzz/campaign.sh GOAL [NAME...]}
shift
build=${KORVATH_FUZZ_BUILD_DIR:-build-fuzz}
jobs=${KORVATH_FUZZ_JOBS:-8}
chunk=${KORVATH_FUZZ_CHUNK:-300}
source fuzz/common.sh
names=("$@")
[ ${#names[@]} -gt 0 ] || mapfile -t names < <(fuzz_targets)
state="$build/campaign-$$"
mkdir -p "$state/on" "$state/failed"

# Prints "NAME SECONDS" for the next run, or nothing when every target is done.
choose() {
  fuzz/tally.sh "$build" | awk -v goal="$goal" -v chunk="$chunk" -v wanted="${names[*]}" \
    -v busy_list="$(ls "$state/on" | sed 's/@.*//' | tr '\n' ' ')" \
    -v failed_list="$(ls "$state/failed" | tr '\n' ' ')" '
    BEGIN {
      n = split(wanted, list, " ")
      for (i = 1; i <= n; i++) { want[list[i]] = 1; executions[list[i]] = 0; rate[list[i]] = 0 }
      n = split(busy_list, list, " ")
      for (i = 1; i <= n; i++) busy[list[i]]++
      n = split(failed_list, list, " ")
      for (i = 1; i <= n; i++) failed[list[i]] = 1
    }
    NR > 1 && ($1 in want) { executions[$1] = $8; rate[$1] = $6 }
    END {
      best = ""
      for (name in want) {
        if (name in failed || executions[name] >= goal) continue
        speed = rate[name] > 0 ? rate[name] : 1000
        left = (goal - executions[name]) / speed / (1 + busy[name])
        if (best == "" || left > most) { best = name; most = left }
      }
      if (best == "") exit
      seconds = int(most * 1.1) + 30
      if (seconds > chunk) seconds = chunk
      # A run first runs its whole corpus again: a short run would do little else.
      if (seconds < chunk / 3) seconds = int(chunk / 3)
      print best, seconds
    }'
}

# The fuzzing processes running on the machine (of target $1 only, when given).
fuzzing() {
  pgrep -c -f "${1:-}_fuzz -max_total_time" || true
}

work() {
  local worker=$1 next name seconds lock run before
  while :; do
    # Choosing a target and starting its run happen under one lock, and only while fewer
    # than $jobs fuzzing processes run on the machine (another campaign may be ending).
    exec {lock}>"$state/lock"
    flock "$lock"
    while [ "$(fuzzing)" -ge "$jobs" ]; do sleep 5; done
    next=$(choose)
    if [ -n "$next" ]; then
      read -r name seconds <<<"$next"
      touch "$state/on/$name@$worker"
      before=$(fuzzing "$name")
      KORVATH_FUZZ_JOBS=1 fuzz/run.sh "$seconds" "$name" {lock}>&- &
      run=$!
      # Its fuzzing process is counted before the next choice (or 15 seconds have passed).
      for _ in $(seq 15); do
        [ "$(fuzzing "$name")" -le "$before" ] && kill -0 "$run" 2>/dev/null || break
        sleep 1
      done
    fi
    flock -u "$lock"
    exec {lock}>&-
    [ -n "$next" ] || return 0
    wait "$run" || touch "$state/failed/$name"
    rm -f "$state/on/$name@$worker"
  done
}

for worker in $(seq "$jobs"); do
  work "$worker" &
done
wait
found=$(ls "$state/failed" | tr '\n' ' ')
rm -rf "$state"
fuzz/tally.sh "$build"
if [ -n "$found" ]; then
  echo "found by: $found"
  exit 1
fi
