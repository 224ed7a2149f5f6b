#!/usr/bin/env bash
# Sets up, builds and runs every test: engine suites, scenarios and the window tests (offscreen),
# then the window tests that need a real pointer and drag and drop, on a virtual X server.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build"
cd "$root/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
# Offscreen these skip themselves: they move the X pointer with xdotool and drag through the
# platform's own drag and drop.
if [ -x tests/ui/ui_tests ]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb \
    tests/ui/ui_tests --gtest_filter='PointerDrag*:Journey*'
fi
