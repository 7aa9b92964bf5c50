# Checks that the folders include each other in one direction only:
#   sim -> record -> readers, datafile -> convert -> cli, app/shared
#   datafile -> chart -> cli, app/shared
#   app/shared -> app/qt, app/win32
# (examples/, the case generator, stands on sim alone). The window programs'
# folders count as folders of their own: what both front ends share
# (app/shared) knows neither of them, and neither front end knows the other.
# A source file of one folder may include headers of its own folder and of
# the folders below it; any other project include fails the check, naming the
# file, the line and the include. The shared part includes no toolkit header
# either (Qt's <Q...>, <windows.h> and the other Windows headers), nor does
# chart/, the profile charts that every front end and the report draw.
# Run as: cmake -DROOT=<source folder> -P layers.cmake
cmake_minimum_required(VERSION 3.25)
set(below_sim "")
set(below_record sim)
set(below_readers record sim)
set(below_datafile record sim)
set(below_chart datafile record sim)
set(below_convert readers datafile record sim)
set(below_cli chart convert readers datafile record sim)
set(below_app/shared chart convert readers datafile record sim)
set(below_app/qt app/shared chart convert readers datafile record sim)
set(below_app/win32 app/shared chart convert readers datafile record sim)
set(below_examples sim)
set(project_folders sim record readers datafile chart convert cli app/shared app/qt app/win32
                    examples tests bench)

set(faults "")
foreach(folder sim record readers datafile chart convert cli app/shared app/qt app/win32 examples)
  file(GLOB_RECURSE sources ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cc ${ROOT}/${folder}/*.cpp
                            ${ROOT}/${folder}/*.in)
  set(allowed ${folder} ${below_${folder}})
  list(JOIN allowed ", " allowed_text)
  foreach(source ${sources})
    file(RELATIVE_PATH name ${ROOT} ${source})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(line ${includes})
      # The folder of an include: its first part, or its first two under app/.
      string(REGEX MATCH "\"(app/[^/\"]+|[^/\"]+)/" match "${line}")
      set(target ${CMAKE_MATCH_1})
      if(target STREQUAL "" OR NOT target IN_LIST project_folders)
        string(REGEX MATCH "\"(app)/" match "${line}")
        set(target ${CMAKE_MATCH_1})  # app/ itself, or a folder not in the list
        if(target)
          set(target "${target}/?")
        endif()
      endif()
      if(target AND NOT target IN_LIST allowed)
        string(STRIP "${line}" line)
        list(APPEND faults "${name}: ${line} (${folder}/ may include only ${allowed_text})")
      endif()
    endforeach()
    if(folder STREQUAL "app/shared" OR folder STREQUAL "chart")
      file(STRINGS ${source} toolkit REGEX "^[ \t]*#[ \t]*include[ \t]+<(Q|windows|win|comm|shl|shobj)")
      foreach(line ${toolkit})
        string(STRIP "${line}" line)
        list(APPEND faults "${name}: ${line} (${folder}/ includes no toolkit header)")
      endforeach()
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Includes against the order of the folders:\n${text}")
endif()
message(STATUS "layers: every include follows the order of the folders")
