# SPDX-License-Identifier: MIT
# Cross build for 64-bit Windows with Debian's mingw-w64 (posix threads, so std::thread and
# std::filesystem work), run under Wine:
#   cmake -S . -B build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#         -DTUMBLOT_WITH_QT=OFF -DTUMBLOT_WITH_BENCH=OFF
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TUMBLOT_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TUMBLOT_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TUMBLOT_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${TUMBLOT_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${TUMBLOT_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Static runtime: Wine (and a plain Windows machine) finds no libstdc++-6.dll or
# libwinpthread-1.dll beside the programs, and a missing DLL ends them with no output.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# CTest and gtest_discover_tests run the test programs through Wine.
find_program(TUMBLOT_WINE NAMES wine wine64 PATHS /usr/lib/wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TUMBLOT_WINE})
