# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads,
# for std::thread and std::mutex).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(BT_MINGW_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${BT_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BT_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${BT_MINGW_TRIPLE}-windres)

# Libraries and headers come from the MinGW sysroot and the prefixes on
# CMAKE_PREFIX_PATH (the cross-built Qt, QCustomPlot, GoogleTest); programs
# such as moc from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${BT_MINGW_TRIPLE} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The tests run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
