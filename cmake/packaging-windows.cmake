# The Windows installation: `cmake --install` of a Windows build puts the
# programs, the licence and a short text for Windows users in one folder, and
# the example case documents in its folder examples, as the installer
# (packaging/windows/fenwold.wxs, made by scripts/package-windows) and the
# zip lay them out. The texts get Windows line ends, for Notepad.
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/windows/licence.txt @ONLY
               NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/readme.txt.in
               ${PROJECT_BINARY_DIR}/windows/readme.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/windows/licence.txt ${PROJECT_BINARY_DIR}/windows/readme.txt
        DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/examples/debutanizer.hsc ${PROJECT_SOURCE_DIR}/examples/gas-plant.hsc
        DESTINATION ${CMAKE_INSTALL_BINDIR}/examples)
