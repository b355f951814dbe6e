# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs GENERATOR into OUTPUT and fails unless the result equals the shipped EXPECTED file byte
# for byte: the browser edition must be built from the window as it is laid out now.
execute_process(COMMAND "${GENERATOR}" "${OUTPUT}" RESULT_VARIABLE generatorResult)
if(NOT generatorResult EQUAL 0)
  message(FATAL_ERROR "the generator failed (${generatorResult})")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${EXPECTED}" "${OUTPUT}" RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  execute_process(COMMAND diff "${EXPECTED}" "${OUTPUT}" OUTPUT_VARIABLE difference)
  string(SUBSTRING "${difference}" 0 3000 difference)
  message(FATAL_ERROR "${EXPECTED} differs from the window (< shipped, > now):\n${difference}\n"
                      "regenerate it with: cmake --build build --target regenerate_pictures")
endif()
