# shellcheck shell=bash
# What every kill test starts with, sourced before it reads its arguments: strict mode, a
# scratch folder removed on every way out, and the shipped data files at hand.
set -euo pipefail
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
shipped_data="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../data" && pwd)"
# Copies the shipped data files (data/*.txt) into the folder given.
copy_data() { cp "$shipped_data/"*.txt "$1/"; }
