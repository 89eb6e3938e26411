# shellcheck shell=bash
# The Debian packages the project needs, installed when missing (as root, or through sudo).
# Sourced by play.sh, test.sh and .ci/run: `require_packages build` or `require_packages all`.

# Building the programs (the test libraries are found by the build too).
build_packages=(g++ cmake ninja-build libgtest-dev libncurses-dev nlohmann-json3-dev)
# Running every test: tmux for the end-to-end tests, clang and its runtime for the fuzz
# targets, Google Benchmark for bench/, man-db and groff-base for the install test, a
# headless browser, a font and poppler to print the HTML sheet and read it back, and
# python3-jsonschema to validate the JSON documents against their schema.
test_packages=(tmux clang libclang-rt-14-dev libbenchmark-dev man-db groff-base
  chromium-headless-shell fonts-dejavu-core poppler-utils python3-jsonschema)

require_packages() {
  local wanted=("${build_packages[@]}") missing=() p
  [[ "$1" == all ]] && wanted+=("${test_packages[@]}")
  for p in "${wanted[@]}"; do
    dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
  done
  [[ ${#missing[@]} -eq 0 ]] && return 0
  echo "installing: ${missing[*]}"
  local sudo=()
  [[ "$(id -u)" -eq 0 ]] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq && "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}
