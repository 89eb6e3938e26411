# What fuzz/run.sh, fuzz/campaign.sh and fuzz/merge.sh share; sourced from the project root
# with $build set.

# Every target's name (its source fuzz/NAME_fuzz.cpp without "_fuzz.cpp").
fuzz_targets() {
  local source base
  for source in fuzz/*_fuzz.cpp; do
    [ -e "$source" ] || continue
    base=$(basename "$source" .cpp)
    echo "${base%_fuzz}"
  done
}

# The longest input tried: KORVATH_FUZZ_MAX_LEN for every target, else the target's length
# in fuzz/input_lengths.txt (shorter inputs run faster; longer seeds are cut).
max_len_of() {
  local length
  length=$(awk -v name="$1" '$1 == name { print $2 }' fuzz/input_lengths.txt)
  echo "${KORVATH_FUZZ_MAX_LEN:-${length:-65536}}"
}

# Configures and builds the targets in $build; campaigns start several runs at once, so one
# configuration and build at a time.
build_fuzz_targets() {
  mkdir -p "$build"
  flock "$build/.build-lock" cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DKORVATH_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  flock "$build/.build-lock" cmake --build "$build" --target fuzz_targets >/dev/null
}

# ASan keeps no stack of every allocation (a quarter of the time of the targets that build
# many strings); a finding is run again from its artifact for the whole report.
export ASAN_OPTIONS=${ASAN_OPTIONS:-malloc_context_size=0}
