# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Pralvix Studio
# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 (the posix thread
# model, which C++ threads and Qt need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PRALVIX_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PRALVIX_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PRALVIX_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${PRALVIX_MINGW_TRIPLET}-windres)

# Headers, libraries and packages from the target's tree; programs from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${PRALVIX_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
