# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The browser edition's build (included by the top-level CMakeLists.txt under emscripten): the
# calculator and the plotter compiled to WebAssembly, their tests run under node, the state
# table compared with an x87 build's, and the page's module with the site around it.

# C++ exceptions as on the desktop (emscripten turns catching off by default), as WebAssembly's
# own: emscripten's other way, -fexceptions, leaves the module through JavaScript for every call
# that may throw, about 0.1 ms of a 1.6 ms arrow step. And a memory that grows with the
# pictures.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)

# em++ optimises its JavaScript with Debian's node modules, which node 20 does not look for
# on its own.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

if(BUILD_TESTING)
  # Debian ships GoogleTest as sources; built here with em++.
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  include(GoogleTest)
endif()
find_package(Threads REQUIRED)

add_subdirectory(calc)
add_subdirectory(plot)
add_subdirectory(tools/state_table)
add_subdirectory(web)
if(BUILD_TESTING)
  add_subdirectory(test_support)
endif()
