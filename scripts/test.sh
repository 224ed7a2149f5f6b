#!/usr/bin/env bash
# Sets up, builds and runs every test: engine suites, scenarios and the window tests (offscreen),
# then the window tests that need a real pointer and drag and drop, on a virtual X server.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build"
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --label-exclude pointer
# Offscreen the pointer tests skip themselves; then they run on a virtual X server of their own.
ctest --output-on-failure --label-regex pointer --no-tests=error
