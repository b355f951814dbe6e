# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later
#
# cmake -DREFERENCE=x87/state_table -DTOOL=state_table [-DEMULATOR=qemu-aarch64] \
#       -DFIRST=1000 -DLAST=30000 -DOUTPUT=prefix -P compare_tables.cmake
# Writes both tables for FIRST..LAST K (prefix.x87.txt, prefix.this.txt) and fails unless
# they are identical byte for byte. EMULATOR is a |-separated command line.

string(REPLACE "|" ";" emulator "${EMULATOR}")

function(write_table name)
  execute_process(COMMAND ${ARGN} ${FIRST} ${LAST}
    OUTPUT_FILE ${OUTPUT}.${name}.txt
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Writing the ${name} table failed (${result}): ${ARGN}")
  endif()
endfunction()

write_table(x87 ${REFERENCE})
write_table(this ${emulator} ${TOOL})

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT}.x87.txt ${OUTPUT}.this.txt
  RESULT_VARIABLE different)
if(different)
  execute_process(COMMAND diff ${OUTPUT}.x87.txt ${OUTPUT}.this.txt OUTPUT_VARIABLE difference)
  string(SUBSTRING "${difference}" 0 4000 difference)
  message(FATAL_ERROR "The tables differ (< x87, > this build):\n${difference}")
endif()
message(STATUS "Identical tables for ${FIRST}..${LAST} K")
