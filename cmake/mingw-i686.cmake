# Cross-compiles for 32-bit Windows, the release target. The machines that build it refuse
# 32-bit programs, so its tests (the win32-tests preset) run in an emulated machine, by
# scripts/test-i686.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
