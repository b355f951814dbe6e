# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the generator into OUTPUT_DIR, with the compiled TRANSLATION when one is given, and fails
# unless its picture equals the shipped EXPECTED picture byte for byte: the shipped file must be
# what the generator draws.
get_filename_component(pictureName "${EXPECTED}" NAME)
set(ACTUAL "${OUTPUT_DIR}/${pictureName}")
file(MAKE_DIRECTORY "${OUTPUT_DIR}")
execute_process(COMMAND "${GENERATOR}" "${OUTPUT_DIR}" ${TRANSLATION} RESULT_VARIABLE generatorResult)
if(NOT generatorResult EQUAL 0)
  message(FATAL_ERROR "the generator failed (${generatorResult})")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${EXPECTED}" "${ACTUAL}" RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "${EXPECTED} differs from the generator's output ${ACTUAL}; "
                      "regenerate it with: cmake --build build --target regenerate_pictures")
endif()
