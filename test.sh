#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. `./test.sh sanitize` does so under the address
# and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

preset=${1:-release}
build "$preset"
ctest --preset "$preset" --parallel "$(nproc)"
