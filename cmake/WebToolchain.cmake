# The browser build: Debian's emscripten, with the libraries scripts/web-setup.sh built from
# Debian's sources (emscripten's own ports cannot be fetched). NF_WEB_DEPS names that cache.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

if(DEFINED ENV{NF_WEB_DEPS})
  set(NF_WEB_PREFIX "$ENV{NF_WEB_DEPS}/prefix")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(NF_WEB_PREFIX "$ENV{XDG_CACHE_HOME}/noodlefarm/web-deps/prefix")
else()
  set(NF_WEB_PREFIX "$ENV{HOME}/.cache/noodlefarm/web-deps/prefix")
endif()
if(NOT EXISTS "${NF_WEB_PREFIX}/.stamp")
  message(FATAL_ERROR "No web libraries in ${NF_WEB_PREFIX}: run scripts/web-setup.sh first")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${NF_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${NF_WEB_PREFIX}")
# Only our libraries: emscripten's sysroot carries SDL 1.3 headers that would shadow SDL2's.
set(ENV{PKG_CONFIG_LIBDIR} "${NF_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# SDL2's folder as -I: emscripten's -iwithsysroot/include/SDL (SDL 1.3) would otherwise win over
# any -isystem. The header-only libraries (GLM, nlohmann-json, stb) sit in the prefix too.
# C++ exceptions are caught, as on the desktop (emscripten's default aborts on a throw). The
# coroutine header of libc++ 13 is the only one it has (engine/timing/Coroutine.h).
set(CMAKE_C_FLAGS_INIT "-I${NF_WEB_PREFIX}/include/SDL2 -isystem ${NF_WEB_PREFIX}/include")
set(CMAKE_CXX_FLAGS_INIT "${CMAKE_C_FLAGS_INIT} -fexceptions -Wno-deprecated-experimental-coroutine")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
