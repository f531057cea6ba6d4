set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
# The win32 thread model needs no pthread DLL beside ours.
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-win32)
