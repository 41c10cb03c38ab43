# Installation (cmake --install) and the Debian package (make package).
#
# The tree installed: the two programs in bin; the French guide in
# share/doc/vortilo/html, where the help commands look for it beside the
# program; the desktop entry, the icon, the AppStream file and the file types
# of ".tra" scenes and ".vid" measurements, which the desktop reads to offer
# Vortilo for those files.
include(GNUInstallDirs)

# The AppStream id and desktop entry name. A distributor with a domain of its
# own gives its reverse-DNS name here (the validators prefer one); the plain
# name needs none.
set(VORTILO_APPSTREAM_ID "vortilo" CACHE STRING "AppStream id and desktop entry name")
# The package's Maintainer field: whoever builds the package names themself here.
set(VORTILO_PACKAGE_MAINTAINER "Vortilo" CACHE STRING "Maintainer field of the Debian package")

# The window tells the desktop which entry (and so which icon) it belongs to.
target_compile_definitions(vortilo PRIVATE VORTILO_DESKTOP_ID="${VORTILO_APPSTREAM_ID}")

install(TARGETS vortilo vortilo-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(vortilo_docdir ${CMAKE_INSTALL_DATADIR}/doc/vortilo/html)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${vortilo_docdir}
        FILES_MATCHING PATTERN "*.html" PATTERN "*.css" PATTERN "*.png")

install(FILES ${PROJECT_SOURCE_DIR}/data/vortilo.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        RENAME ${VORTILO_APPSTREAM_ID}.desktop)
install(FILES ${PROJECT_SOURCE_DIR}/data/vortilo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/data/vortilo-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME vortilo.xml)
set(VORTILO_DESKTOP_ID ${VORTILO_APPSTREAM_ID}.desktop)
configure_file(${PROJECT_SOURCE_DIR}/data/vortilo.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/data/${VORTILO_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/data/${VORTILO_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# ---- The Debian package ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vortilo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "mechanics simulation and video measurement for teaching (in French)")
set(CPACK_PACKAGE_CONTACT "${VORTILO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}
 Vortilo draws the trajectory of a point under forces and fields, integrating
 Newton's second law, and measures real motions pointed on the images of a
 video or of a picture sequence. Its whole interface is in French.")
# The Qt and FFmpeg libraries the programs link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Debian leaves the X11 platform plugin to a recommended package: without it
# the window cannot open at all.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's French texts for the standard buttons ("Oui", "Annuler"), and
# xdg-open, the default browser of the documentation.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
# The debugging line tables would make up most of the package.
set(CPACK_STRIP_FILES ON)
# Quick to build; dpkg reads it since Debian 12.
set(CPACK_DEBIAN_COMPRESSION_TYPE zstd)
include(CPack)
