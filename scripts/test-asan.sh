#!/usr/bin/env bash
# Builds the suite with AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs
# every test on SQLite and on a throwaway PostgreSQL cluster; any report fails the run.
# Leak reports are off: Qt and the font libraries keep process-wide caches until exit.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
SANITIZE="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
LANCADOR=()
if command -v ccache >/dev/null; then
  LANCADOR=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# -O1 with line tables: reports name file and line, and the build stays affordable.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLON_BENCH=OFF "${LANCADOR[@]}" \
  -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DCMAKE_C_FLAGS="$SANITIZE" -DCMAKE_CXX_FLAGS="$SANITIZE" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-asan ${QUILLON_JOBS:+-j "$QUILLON_JOBS"}
source scripts/pg-teste.sh
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j "${QUILLON_JOBS:-$(nproc)}"
