# What `cmake --install` puts on a clerk's machine, and the Debian package made of it
# (`cpack -G DEB`, see scripts/package.sh). The demo builder stays out: it is not for clerks.
include(GNUInstallDirs)

# The manual page carries the program's version and is installed gzipped, as Debian wants.
configure_file(${CMAKE_SOURCE_DIR}/packaging/lurpago.1 ${CMAKE_BINARY_DIR}/packaging/lurpago.1 @ONLY)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/packaging/lurpago.1.gz
  COMMAND gzip -9nf -k ${CMAKE_BINARY_DIR}/packaging/lurpago.1
  DEPENDS ${CMAKE_BINARY_DIR}/packaging/lurpago.1
  VERBATIM)
add_custom_target(lurpago_manual ALL DEPENDS ${CMAKE_BINARY_DIR}/packaging/lurpago.1.gz)

install(TARGETS lurpago RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_BINARY_DIR}/packaging/lurpago.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/lurpago.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/lurpago.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME lurpago)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Equipe do lurpago <lurpago@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arquivos mensais do Tribunal de Contas a partir da base da contabilidade")
set(CPACK_PACKAGE_DESCRIPTION "Lê a base Firebird da contabilidade do município, gera os arquivos TXT \
que o Tribunal de Contas do Estado recebe todo mês, confere-os e os compacta em ZIP.")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so not found by the shared-library scan: the embedded database engine,
# Qt's windowing plugins and Qt's Portuguese translations of its standard dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "firebird3.0-server-core, qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
