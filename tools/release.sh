#!/usr/bin/env bash
# Makes the release archives with CPack into dist/:
#   dist/tolk-VERSION-linux-x86_64.tar.gz     (bin/tolk, share/tolk/TOLK.LIB, ...)
#   dist/tolk-VERSION-windows-x86_64.zip      (tolk.exe, TOLK.LIB, ...)
# The Windows program is cross-built with MinGW-w64
# (apt-get install g++-mingw-w64-x86-64). Usage: tools/release.sh
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
mkdir -p dist

# `build` made with the CMake options after it, the program alone, packed.
pack() {
  local build=$1
  shift
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "$@" >/dev/null
  cmake --build "$build" -j"$jobs" --target tolk
  (cd "$build" && cpack >/dev/null && mv tolk-*.tar.gz tolk-*.zip ../dist/ 2>/dev/null || true)
}

pack build-release
pack build-release-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
ls -l dist/
