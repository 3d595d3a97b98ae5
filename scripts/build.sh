#!/usr/bin/env bash
# Configures and builds into build/<flavour>. Flavours: release (default), sanitize
# (AddressSanitizer + UndefinedBehaviorSanitizer), tsan (ThreadSanitizer, for the code that
# threads share: run its tests from build/tsan).
# Usage: scripts/build.sh [release|sanitize|tsan] [extra cmake -D options...]
# DROPSTEP_TARGETS names the targets to build (default: all).
# DROPSTEP_JOBS sets the parallel jobs (default: all cores).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
flavour="${1:-release}"
shift || true

case "$flavour" in
  release)  options=(-DCMAKE_BUILD_TYPE=Release) ;;
  sanitize) options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DDROPSTEP_SANITIZE=ON -DDROPSTEP_BENCH=OFF) ;;
  tsan)     options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DDROPSTEP_THREAD_SANITIZE=ON -DDROPSTEP_BENCH=OFF) ;;
  *) echo "unknown build flavour: $flavour" >&2; exit 2 ;;
esac

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build/$flavour" -G Ninja "${options[@]}" "$@" >/dev/null
targets=()
for target in ${DROPSTEP_TARGETS:-}; do targets+=(--target "$target"); done
cmake --build "$root/build/$flavour" -j "${DROPSTEP_JOBS:-$(nproc)}" "${targets[@]}"
