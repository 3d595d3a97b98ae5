#!/usr/bin/env bash
# Installs what is missing, builds in Release and runs the game. Arguments go to dropstep.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh" release >&2
exec "$root/build/release/apps/dropstep/dropstep" "$@"
