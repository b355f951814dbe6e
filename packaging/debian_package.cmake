# SPDX-FileCopyrightText: 2026 Vareldo Curve team
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package (cpack -G DEB): the installation above under /usr, the executable
# stripped, the shared-library dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${VARELDO_EXECUTABLE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
set(CPACK_PACKAGE_DESCRIPTION ${VARELDO_DESCRIPTION})
# No maintainer address has been published yet: the default is a reserved, never-resolving
# placeholder. Pass the real one here.
set(CPACK_PACKAGE_CONTACT "Vareldo Curve maintainers <maintainers@vareldo.invalid>"
  CACHE STRING "Maintainer of the Debian package, \"Name <address>\"")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # name_version-release_architecture.deb
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's layout is measured with these faces (see ui/layout_fonts.h); dpkg-shlibdeps
# cannot see a font chosen by name.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
# Qt's own words in the window (the edit fields' context menu, the error box's button) in the
# user's language; without it they stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
