#!/usr/bin/env bash
# Installs what is missing, builds the desktop client and runs it: with the given arguments, or with none on the
# example feed.
set -euo pipefail
root=$(dirname "$0")
source "$root/scripts/setup.sh"

build release match3_client
(($#)) || set -- --feed "$root/examples/session.jsonl"
exec "$root/build/release/match3_client" "$@"
