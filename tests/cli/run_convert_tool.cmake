# One run of the batch tool as a user runs it, checked from outside:
#   cmake -DTOOL=... -DCASE=... -DEXPECTED=... -DWORK=... [-DCOLUMN=...]
#         [-DEMULATOR=...] [-DFOLDER=...] [-DCASE_NAME=...] [-DOUTPUT_NAME=...]
#         [-DSLASH=backward] [-DROOTED=ON] [-DREPLACE=ON] [-DPATTERN=...]
#         [-DLONG_FORM=ON] -P run_convert_tool.cmake
# CASE is copied to WORK/FOLDER/CASE_NAME (the folder made afresh) and
# converted to WORK/FOLDER/OUTPUT_NAME. The paths are handed over relative to
# WORK, or with ROOTED from the top of the drive (under Wine: from the build
# machine's root folder); with SLASH=backward every separator is a backslash.
# With PATTERN (wildcards, for a tool that expands them) the case is handed
# over as WORK/FOLDER/PATTERN. With LONG_FORM (and ROOTED, SLASH=backward,
# under Wine) both paths are handed over in the \\?\ form on drive Z:, Wine's
# drive of the build machine's root folder.
# With REPLACE, a longer file of the output's name is there first. The tool
# must exit with 0 and write exactly EXPECTED, each line ended by one CR LF,
# and leave nothing else in the folder.
foreach(required TOOL CASE EXPECTED WORK)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "${required} is not set")
  endif()
endforeach()
if(NOT DEFINED FOLDER)
  set(FOLDER "run")
endif()

file(REMOVE_RECURSE "${WORK}/${FOLDER}")
file(MAKE_DIRECTORY "${WORK}/${FOLDER}")
if(NOT DEFINED CASE_NAME)
  get_filename_component(CASE_NAME "${CASE}" NAME)
endif()
if(NOT DEFINED OUTPUT_NAME)
  get_filename_component(OUTPUT_NAME "${EXPECTED}" NAME)
endif()
file(COPY_FILE "${CASE}" "${WORK}/${FOLDER}/${CASE_NAME}")
if(REPLACE)
  string(REPEAT "an earlier, longer column data file\r\n" 10000 earlier)
  file(WRITE "${WORK}/${FOLDER}/${OUTPUT_NAME}" "${earlier}")
endif()

set(case_arg "${FOLDER}/${CASE_NAME}")
if(DEFINED PATTERN)
  set(case_arg "${FOLDER}/${PATTERN}")
endif()
set(output_arg "${FOLDER}/${OUTPUT_NAME}")
if(ROOTED)
  set(case_arg "${WORK}/${case_arg}")
  set(output_arg "${WORK}/${output_arg}")
endif()
if(SLASH STREQUAL "backward")
  string(REPLACE "/" "\\" case_arg "${case_arg}")
  string(REPLACE "/" "\\" output_arg "${output_arg}")
endif()
if(LONG_FORM)
  set(case_arg "\\\\?\\Z:${case_arg}")
  set(output_arg "\\\\?\\Z:${output_arg}")
endif()
set(column_args)
if(COLUMN)
  set(column_args -c "${COLUMN}")
endif()

set(run)
if(EMULATOR)
  # Wine turns the arguments into the Windows command line in the locale's
  # character set: UTF-8, whatever the caller's locale.
  set(run "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 ${EMULATOR})
endif()
execute_process(COMMAND ${run} "${TOOL}" "${case_arg}" ${column_args} -o "${output_arg}"
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status ERROR_VARIABLE messages)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status} for ${case_arg} -o ${output_arg}:\n${messages}")
endif()

set(written "${WORK}/${FOLDER}/${OUTPUT_NAME}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${written}" "${EXPECTED}"
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${written} is not byte for byte ${EXPECTED}")
endif()
# (file(READ) as text would drop the CRs: the bytes are looked at in hex, one
# blank after each byte so that a match cannot straddle two bytes.)
file(READ "${written}" hex HEX)
string(REGEX REPLACE "(..)" "\\1 " bytes "${hex}")
string(REPLACE "0d 0a " "" without_line_ends "${bytes}")
string(FIND "${without_line_ends}" "0d " stray_cr)
string(FIND "${without_line_ends}" "0a " stray_lf)
if(without_line_ends STREQUAL bytes OR stray_cr GREATER -1 OR stray_lf GREATER -1)
  message(FATAL_ERROR "${written}: not every line ends with exactly one CR LF")
endif()
file(GLOB left RELATIVE "${WORK}/${FOLDER}" "${WORK}/${FOLDER}/*" "${WORK}/${FOLDER}/.*")
set(expected_left "${CASE_NAME}" "${OUTPUT_NAME}")
list(SORT left)
list(SORT expected_left)
if(NOT left STREQUAL expected_left)
  message(FATAL_ERROR "the folder holds ${left}")
endif()
