# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Sourced by the Windows scripts. windows_build cross-builds the project for 64-bit Windows
# with mingw-w64 and sets `build` to its folder: with the window when Qt for Windows is built
# (scripts/build-qt-windows), into build-windows-qt; otherwise the toolkit-free libraries,
# their tests and lnkforge only, into build-windows.
windows_build() {
  local qt options=(-DCMAKE_BUILD_TYPE=Release -DTUMBLOT_WITH_BENCH=OFF -DTUMBLOT_WERROR=ON)
  if qt=$(scripts/build-qt-windows --prefix); then
    build="$PWD/build-windows-qt"
    options+=(-DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake"
      -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" -DTUMBLOT_WITH_QT=ON)
  else
    echo "Qt for Windows is not built (scripts/build-qt-windows): the window is left out"
    build="$PWD/build-windows"
    options+=(-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DTUMBLOT_WITH_QT=OFF)
  fi
  cmake -S . -B "$build" "${options[@]}" >/dev/null
  cmake --build "$build" -j "${TUMBLOT_JOBS:-$(nproc)}"
}
