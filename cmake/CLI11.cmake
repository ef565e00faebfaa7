# CLI11 (Debian's libcli11-dev, header-only) as the target CLI11::CLI11. The web build cannot
# see /usr/include (it would shadow emscripten's own headers), so it takes a copy of the CLI
# folder alone into the build tree.
if(EMSCRIPTEN)
  set(NF_HOST_CLI11 /usr/include/CLI)
  if(NOT EXISTS ${NF_HOST_CLI11}/CLI.hpp)
    message(FATAL_ERROR "CLI11 not found in ${NF_HOST_CLI11}: run scripts/web-setup.sh")
  endif()
  file(COPY ${NF_HOST_CLI11} DESTINATION ${CMAKE_BINARY_DIR}/host-include)
  add_library(CLI11::CLI11 INTERFACE IMPORTED GLOBAL)
  target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/host-include)
else()
  find_package(CLI11 REQUIRED GLOBAL)
endif()
