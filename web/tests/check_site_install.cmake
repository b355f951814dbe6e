# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DBUILD=build-web -DSITE=build-web/site -DZIP=site.zip -DPREFIX=folder -P check_site_install.cmake
# Installs the build into PREFIX and unpacks ZIP, and fails unless both hold every file of SITE,
# byte for byte, and nothing else.
function(files_of folder result)
  file(GLOB_RECURSE files RELATIVE ${folder} ${folder}/*)
  list(SORT files)
  set(${result} ${files} PARENT_SCOPE)
endfunction()

function(expect_same_site copy what)
  files_of(${SITE} expected)
  files_of(${copy} actual)
  if(NOT expected STREQUAL actual)
    message(FATAL_ERROR "${what} holds other files than the site:\n${actual}\nexpected:\n${expected}")
  endif()
  foreach(name IN LISTS expected)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SITE}/${name} ${copy}/${name}
      RESULT_VARIABLE different)
    if(different)
      message(FATAL_ERROR "${what}: ${name} differs from the site's")
    endif()
  endforeach()
endfunction()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()
expect_same_site(${PREFIX}/share/vareldo-curve/web "The installed site")

file(MAKE_DIRECTORY ${PREFIX}/unzipped)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${ZIP} WORKING_DIRECTORY ${PREFIX}/unzipped
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "unpacking ${ZIP} failed")
endif()
expect_same_site(${PREFIX}/unzipped "The zip")
