# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building for arm64 with Debian's cross compiler; the libraries of
# arm64 come from Debian's multiarch folders, and CTest runs the programs
# under qemu.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# The arm64 C library that runs the programs is the multiarch one (it comes
# with Highway's arm64 library), with its own loader: the cross toolchain's
# loader in /usr/aarch64-linux-gnu is of another build and, mixed with it,
# hangs in pthread_create.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L /)
