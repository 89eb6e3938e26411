#!/usr/bin/env bash
# The raise round trip over many random characters (the test suite runs 1000):
#   tests/raise_round_trip.sh [BUILD_FOLDER] [CHARACTERS]
set -euo pipefail
build=${1:-build}
KORVATH_RAISE_CHARACTERS=${2:-3000} "$build/korvath/korvath_tests" \
  --gtest_filter='RaiseRoundTrip.*'
