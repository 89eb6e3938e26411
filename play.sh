#!/usr/bin/env bash
# Builds korvath and starts it on the shipped data in a scratch folder (play/), so that the
# character sheets it saves stay out of the repository. Arguments are passed to korvath.
set -euo pipefail
cd "$(dirname "$0")"
source .ci/packages.sh
require_packages build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target korvath >/dev/null
mkdir -p play
# Fresh copies of the data files; the user's own sheets and settings in play/ stay.
find data -maxdepth 1 -type f -exec cp {} play/ \;
cd play
exec ../build/korvath/korvath "$@"
