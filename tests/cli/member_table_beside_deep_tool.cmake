# The member file beside a batch tool installed deep in the folder tree, on
# Windows under Wine:
#   cmake -DTOOL=... -DCASE=... -DWORK=... -DEMULATOR=... -P member_table_beside_deep_tool.cmake
# TOOL is copied into a folder of WORK whose path is longer than MAX_PATH (260
# characters), with a fenwold-members.json beside it that is not a member
# table. Sending CASE to the simulator, the tool reads that file first: it
# must refuse it with the usage status, naming the file, before any simulator
# is started. (A tool that finds its folder through a MAX_PATH buffer gets a
# name cut short, finds no file there, and goes on without it.)
foreach(required TOOL CASE WORK EMULATOR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "${required} is not set")
  endif()
endforeach()

set(folder "${WORK}")
foreach(level RANGE 1 10)
  string(APPEND folder "/an installation folder with a long name ${level}")
endforeach()
string(LENGTH "${folder}" length)
if(length LESS 300)
  message(FATAL_ERROR "the folder's path is only ${length} characters long")
endif()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${folder}")
file(COPY "${TOOL}" DESTINATION "${folder}")
get_filename_component(tool_name "${TOOL}" NAME)
file(WRITE "${folder}/fenwold-members.json" "{\"format\": \"fenwold-members/1\", \"members\": ")

execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C.UTF-8 ${EMULATOR}
                        "${folder}/${tool_name}" "${CASE}" --simulator com --list
                RESULT_VARIABLE status OUTPUT_VARIABLE listing ERROR_VARIABLE messages)
if(NOT status EQUAL 2 OR NOT messages MATCHES "fenwold-members\\.json")
  message(FATAL_ERROR "exit status ${status}, not 2 naming the member file beside the tool:\n"
                      "${messages}${listing}")
endif()
