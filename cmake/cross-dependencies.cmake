# The libraries of a cross build, taken from the build machine's Debian
# packages. nlohmann_json, CLI11 and RapidJSON are header-only, but their package files
# add the whole system include folder, which would make the cross compiler
# read the build machine's C library headers: their header folders are copied
# to a staging folder and the targets defined over that alone. GoogleTest is
# built from the sources the googletest package ships.
set(FENWOLD_HOST_INCLUDE /usr/include CACHE PATH "Build machine folder holding nlohmann/, CLI/ and rapidjson/")
set(FENWOLD_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")

set(staging ${CMAKE_BINARY_DIR}/host-headers)
foreach(folder nlohmann CLI rapidjson)
  if(NOT EXISTS ${FENWOLD_HOST_INCLUDE}/${folder})
    message(FATAL_ERROR "${FENWOLD_HOST_INCLUDE}/${folder} is missing: run scripts/install-deps")
  endif()
  file(COPY ${FENWOLD_HOST_INCLUDE}/${folder} DESTINATION ${staging})
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${staging})
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${staging})
add_library(RapidJSON::RapidJSON INTERFACE IMPORTED)
target_include_directories(RapidJSON::RapidJSON SYSTEM INTERFACE ${staging})

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${FENWOLD_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
