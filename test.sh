#!/usr/bin/env bash
# Builds everything and runs every test (unit, screen flow, and the tmux end-to-end tests).
set -euo pipefail
cd "$(dirname "$0")"
source .ci/packages.sh
require_packages all
build="${KORVATH_BUILD_DIR:-build}"
# shellcheck disable=SC2086
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${KORVATH_BUILD_TYPE:-RelWithDebInfo}" \
  ${KORVATH_CMAKE_FLAGS:-} >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
