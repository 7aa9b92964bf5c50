# The Debian package (Linux): `cpack -G DEB` in a Release build makes
# fenwold_<version>_amd64.deb from the install rules, with man pages for the
# batch tools made from their --help (help2man), the copyright file and
# changelog Debian asks for, and Depends: from dpkg-shlibdeps.
# scripts/package-debian builds it and checks it with lintian.

include(GNUInstallDirs)
set(FENWOLD_MAINTAINER "The Fenwold developers <fenwold@example.org>" CACHE STRING
    "Debian package: the maintainer, as Name <address>")
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/fenwold)

find_program(FENWOLD_HELP2MAN help2man)
if(FENWOLD_HELP2MAN)
  set(tools fenwold-convert fenwold-check)
  set(name_fenwold-convert "convert a HYSYS column for TARNO")
  set(name_fenwold-check "check TARNO column data files")
  if(FENWOLD_BUILD_APP)
    list(APPEND tools fenwold)
    set(name_fenwold "window program converting a HYSYS column for TARNO")
  endif()
  foreach(tool ${tools})
    set(page ${PROJECT_BINARY_DIR}/man/${tool}.1.gz)
    # The window program prints its --help without a display.
    add_custom_command(OUTPUT ${page}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
              ${FENWOLD_HELP2MAN} --no-info --no-discard-stderr --version-string=${PROJECT_VERSION}
              "--name=${name_${tool}}" --output=${PROJECT_BINARY_DIR}/man/${tool}.1
              $<TARGET_FILE:${tool}>
      COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/man/${tool}.1
      DEPENDS ${tool}
      COMMENT "Writing the man page of ${tool}")
    list(APPEND man_pages ${page})
  endforeach()
  add_custom_target(fenwold_man_pages ALL DEPENDS ${man_pages})
  install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# Debian's copyright file, with the licence's text, and the changelog (the
# version's one entry).
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX REPLACE "^.*developers\n\n" "" licence "${licence}")
string(STRIP "${licence}" licence)
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " FENWOLD_LICENCE_TEXT " ${licence}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian-copyright.in ${PROJECT_BINARY_DIR}/debian/copyright
               @ONLY)
string(TIMESTAMP changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(WRITE ${PROJECT_BINARY_DIR}/debian/changelog
     "fenwold (${PROJECT_VERSION}) stable; urgency=low\n\n"
     "  * Release ${PROJECT_VERSION}.\n\n"
     " -- ${FENWOLD_MAINTAINER}  ${changelog_date}\n")
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/debian/changelog.gz
  COMMAND gzip -9nc ${PROJECT_BINARY_DIR}/debian/changelog > ${PROJECT_BINARY_DIR}/debian/changelog.gz
  DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog)
add_custom_target(fenwold_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/debian/changelog.gz)
install(FILES ${PROJECT_BINARY_DIR}/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.gz
        DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fenwold)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${FENWOLD_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "converter of HYSYS column results for TARNO")
# The synopsis is the summary above; this is the long description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Fenwold takes a converged distillation-type column of a HYSYS simulation\n case and writes its results as a column data file (.trn) that the\n column-design program TARNO loads. The window program fenwold does it\n interactively; fenwold-convert from the command line, and fenwold-check\n checks column data files.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
