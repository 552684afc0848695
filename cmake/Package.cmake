# The Debian package: `./do package` configures the "package" preset
# (release, no tests, prefix /usr) and runs cpack there, which writes the .deb
# into BT_PACKAGE_DIR. The simulator lies in /usr/lib/<program>, the access
# codes are a conffile in /etc/<program>.
set(BT_PACKAGE_DIR ${CMAKE_BINARY_DIR} CACHE PATH "Where cpack writes the package")
set(BT_PACKAGE_MAINTAINER "BelanorTunerEU maintainers <maintainers@belanor-tuner-eu.invalid>"
    CACHE STRING "Name <address> of the package's maintainer")
set(bt_package belanor-tuner-eu)
set(bt_package_revision 1)
set(bt_docdir ${CMAKE_INSTALL_DATADIR}/doc/${bt_package})
set(bt_packaging ${PROJECT_SOURCE_DIR}/packaging)

# Manual page and Debian changelog, compressed as Debian wants them (no name
# or time stamp inside, so the package is reproducible).
find_program(BT_GZIP gzip REQUIRED)
set(bt_gzipped)
foreach(pair "docs/BelanorTunerEU.1|BelanorTunerEU.1" "packaging/changelog|changelog.Debian")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 src)
  list(GET pair 1 name)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/packaging/${name}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${src} ${CMAKE_CURRENT_BINARY_DIR}/packaging/${name}
    COMMAND ${BT_GZIP} -9nf ${CMAKE_CURRENT_BINARY_DIR}/packaging/${name}
    DEPENDS ${PROJECT_SOURCE_DIR}/${src}
    COMMENT "Compressing ${name}")
  list(APPEND bt_gzipped ${out})
endforeach()
add_custom_target(package_docs ALL DEPENDS ${bt_gzipped})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/BelanorTunerEU.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.Debian.gz ${bt_packaging}/copyright
        DESTINATION ${bt_docdir})
# The lintian tags that do not apply to this package, each with its reason.
install(FILES ${bt_packaging}/lintian/overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME ${bt_package})

# An operator's edit of the access codes survives upgrades; purge removes it.
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/packaging/conffiles
     "${BT_INSTALL_CONFDIR}/access-codes.ini\n")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${bt_package})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${BT_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "microwave perimeter intrusion detector set-up tool")
# Lines of at most 80 characters: dpkg shows them as they are.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "A desktop tool for installers of a microwave perimeter intrusion detector\n"
  "connected over a serial line. It decodes the detector's telemetry and shows\n"
  "its state, guides the alignment of transmitter and receiver, draws a live\n"
  "oscillogram with alarm marks for walk tests, and changes the detector's\n"
  "settings with command frames that the detector's own telemetry confirms.\n"
  "A detector simulator on a pseudo-terminal, for service engineers, lies in\n"
  "/usr/lib/${PROJECT_NAME}.")
set(CPACK_OUTPUT_FILE_PREFIX ${BT_PACKAGE_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_BT_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageStrip.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${bt_package_revision})
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's platform for a Wayland session without X (X needs nothing more), and
# Qt's own dialog texts in the interface's languages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_BINARY_DIR}/packaging/conffiles)
include(CPack)
