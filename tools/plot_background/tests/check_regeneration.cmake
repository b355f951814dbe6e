# Runs the generator into ACTUAL and fails unless the result equals the shipped EXPECTED
# picture byte for byte: the shipped file must be what the generator draws.
execute_process(COMMAND "${GENERATOR}" "${ACTUAL}" RESULT_VARIABLE generatorResult)
if(NOT generatorResult EQUAL 0)
  message(FATAL_ERROR "the generator failed (${generatorResult})")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${EXPECTED}" "${ACTUAL}" RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "${EXPECTED} differs from the generator's output ${ACTUAL}; "
                      "regenerate it with: ${GENERATOR} ${EXPECTED}")
endif()
