# fenwold-check --csv and --csv=excel run as a user runs them, standard output
# caught in a file: each must give its expected bytes exactly.
#   cmake -DTOOL=... -DFILE=... -DPLAIN=... -DEXCEL=... -DWORK=... [-DEMULATOR=...]
#         [-DTEXT_MODE=ON] -P run_check_csv.cmake
# PLAIN and EXCEL hold the expected CSV of FILE in each form. With TEXT_MODE
# (Windows), the plain CSV reaches the file through standard output in text
# mode, which writes each LF as CR LF; the form for Excel reaches it as it is,
# whatever the platform.
foreach(required TOOL FILE PLAIN EXCEL WORK)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "${required} is not set")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(run)
if(EMULATOR)
  set(run "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 ${EMULATOR})
endif()

# The bytes of a file in hex, a blank after each byte (so that a match cannot
# straddle two bytes).
function(bytes_of path out)
  file(READ "${path}" hex HEX)
  string(REGEX REPLACE "(..)" "\\1 " bytes "${hex}")
  set(${out} "${bytes}" PARENT_SCOPE)
endfunction()

foreach(form plain excel)
  if(form STREQUAL plain)
    set(option --csv)
    bytes_of("${PLAIN}" expected)
    if(TEXT_MODE)
      string(REPLACE "0a " "0d 0a " expected "${expected}")
    endif()
  else()
    set(option --csv=excel)
    bytes_of("${EXCEL}" expected)
  endif()
  set(written "${WORK}/${form}.csv")
  execute_process(COMMAND ${run} "${TOOL}" ${option} "${FILE}" OUTPUT_FILE "${written}"
                  RESULT_VARIABLE status ERROR_VARIABLE messages)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status} for ${option}:\n${messages}")
  endif()
  bytes_of("${written}" got)
  if(NOT got STREQUAL expected)
    message(FATAL_ERROR "${option} wrote\n${got}\nnot\n${expected}")
  endif()
endforeach()
