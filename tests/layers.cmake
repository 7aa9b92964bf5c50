# Checks that the folders include each other in one direction only:
#   sim -> record -> readers, datafile -> convert -> cli, app
# (examples/, the case generator, stands on sim alone). A source file of one
# folder may include headers of its own folder and of the folders below it;
# any other project include fails the check, naming the file, the line and
# the include. Run as: cmake -DROOT=<source folder> -P layers.cmake
cmake_minimum_required(VERSION 3.25)
set(below_sim "")
set(below_record sim)
set(below_readers record sim)
set(below_datafile record sim)
set(below_convert readers datafile record sim)
set(below_cli convert readers datafile record sim)
set(below_app convert readers datafile record sim)
set(below_examples sim)
set(project_folders sim record readers datafile convert cli app examples tests bench)

set(faults "")
foreach(folder sim record readers datafile convert cli app examples)
  file(GLOB_RECURSE sources ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cc ${ROOT}/${folder}/*.cpp
                            ${ROOT}/${folder}/*.in)
  set(allowed ${folder} ${below_${folder}})
  foreach(source ${sources})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(line ${includes})
      string(REGEX MATCH "\"([^/\"]+)/" match "${line}")
      set(target ${CMAKE_MATCH_1})
      if(target AND target IN_LIST project_folders AND NOT target IN_LIST allowed)
        file(RELATIVE_PATH name ${ROOT} ${source})
        string(STRIP "${line}" line)
        list(JOIN allowed ", " allowed_text)
        list(APPEND faults "${name}: ${line} (${folder}/ may include only ${allowed_text})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Includes against the order of the folders:\n${text}")
endif()
message(STATUS "layers: every include follows the order of the folders")
