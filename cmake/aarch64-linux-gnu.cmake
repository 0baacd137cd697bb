# Cross-builds for 64-bit Arm Linux with Debian's cross compiler, against
# the arm64 libraries that dpkg's second architecture installs beside the
# native ones (/usr/lib/aarch64-linux-gnu). Programs built here run through
# qemu's user-mode emulator, called by name: nothing is registered with the
# kernel.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(triple aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${triple})
find_program(TETRADIX_QEMU_AARCH64 qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TETRADIX_QEMU_AARCH64})

# pkg-config reads the arm64 libraries' descriptions only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${triple}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
