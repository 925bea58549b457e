# Cross-compiles for 32-bit Windows, the release target. Nothing here can run it: the machines
# that build it refuse 32-bit programs, so its tests run from the x86-64 build.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
