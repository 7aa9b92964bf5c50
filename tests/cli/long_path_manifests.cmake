# Each Windows program declares in its manifest that it takes paths longer
# than MAX_PATH:
#   cmake "-DPROGRAMS=a.exe;b.exe" -P long_path_manifests.cmake
# (The manifest is a resource of the .exe, kept there as its text.)
foreach(program ${PROGRAMS})
  file(STRINGS "${program}" declared REGEX "<longPathAware [^>]*>true</longPathAware>")
  if(NOT declared)
    message(FATAL_ERROR "${program} declares no long-path awareness in its manifest")
  endif()
endforeach()
