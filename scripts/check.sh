#!/usr/bin/env bash
# The checks CI runs beside the tests: the layers, one style, and the engine under the sanitizers.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
cd "$root"
echo "== layers"
python3 scripts/layers.py
echo "== clang-format"
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
echo "== engine tests under AddressSanitizer and UndefinedBehaviorSanitizer"
"$root/scripts/build.sh" "$root/build-sanitize" -DSTARWEFT_UI=OFF -DSTARWEFT_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
cd "$root/build-sanitize"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure --parallel "$(nproc)"
