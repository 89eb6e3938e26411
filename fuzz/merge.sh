#!/usr/bin/env bash
# Shrinks the corpora of fuzz targets to the inputs that cover what the whole corpus covers.
#   fuzz/merge.sh NAME...              NAME is a target without "_fuzz"
# Every run starts by running its whole corpus again; when many processes fuzz one target,
# the corpus grows until a run of a few minutes does little else. Run this while no
# campaign or run uses the target. The old corpus is replaced only when the merge ends well.
# Environment: KORVATH_FUZZ_BUILD_DIR (build-fuzz), KORVATH_FUZZ_MAX_LEN as for fuzz/run.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || { echo "usage: fuzz/merge.sh NAME..." >&2; exit 2; }
build=${KORVATH_FUZZ_BUILD_DIR:-build-fuzz}
source fuzz/common.sh
build_fuzz_targets
mkdir -p "$build/logs"
for name in "$@"; do
  corpus="$build/corpus/$name"
  [ -d "$corpus" ] || { echo "$name: no corpus in $corpus" >&2; exit 1; }
  merged="$corpus.merging"
  rm -rf "$merged"
  mkdir "$merged"
  "$build/fuzz/${name}_fuzz" -merge=1 -timeout=10 -rss_limit_mb=2048 \
    -max_len="$(max_len_of "$name")" "$merged" "$corpus" \
    >"$build/logs/$name-merge.log" 2>&1
  before=$(find "$corpus" -type f | wc -l)
  rm -rf "$corpus"
  mv "$merged" "$corpus"
  printf '%-24s %8d inputs before, %8d after\n' "$name" "$before" "$(find "$corpus" -type f | wc -l)"
done
