# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Cross build for 64-bit ARM Linux on a Debian x86-64 machine:
#   the compiler  g++-aarch64-linux-gnu
#   the libraries Debian's arm64 multiarch packages (dpkg --add-architecture arm64), e.g.
#                 qt6-base-dev:arm64 libgtest-dev:arm64
#   the Qt tools  the build machine's own (moc, rcc, uic: qt6-base-dev-tools)
#   the tests     run through qemu-user (qemu-aarch64), which finds the arm64 loader and
#                 libraries where multiarch installs them.
# scripts/setup.sh installs all of it; the preset "arm64" uses this file.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_FIND_ROOT_PATH /)

set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

# Qt's build tools run on this machine: take them from the host's Qt installation.
set(QT_HOST_PATH /usr)
set(Qt6HostInfo_DIR /usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo)
