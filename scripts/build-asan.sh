#!/usr/bin/env bash
# Installs the dependencies and builds the suite with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan/ (QUILLON_JOBS=N limits the build jobs).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
SANITIZE="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
LANCADOR=()
if command -v ccache >/dev/null; then
  LANCADOR=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# -O1 with line tables: reports name file and line, and the build stays affordable. The
# benchmarks are measured on the release build only.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLON_BENCH=OFF "${LANCADOR[@]}" \
  -DCMAKE_C_FLAGS_DEBUG="-O1 -g1" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DCMAKE_C_FLAGS="$SANITIZE" -DCMAKE_CXX_FLAGS="$SANITIZE" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-asan ${QUILLON_JOBS:+-j "$QUILLON_JOBS"}
