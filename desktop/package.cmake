# The Debian package, built by CPack from the install rules:
#   cpack -G DEB --config <build>/CPackConfig.cmake    writes tallimo_<version>_<arch>.deb
# Its library dependencies are worked out by dpkg-shlibdeps from the executable.

# Installing and packaging take the build as it stands, so build first; otherwise cpack would walk
# every target of the build again before each package.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tallimo)
set(CPACK_PACKAGE_VENDOR "The Tallimo developers")
set(CPACK_PACKAGE_CONTACT "${TALLIMO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mental arithmetic practice on sheets of written sums")
set(CPACK_PACKAGE_DESCRIPTION
    "Tallimo deals sheets of ten written problems in addition, subtraction,
multiplication or division, with one to six digits in each number. The
learner types each answer (and the remainder in division) and moves on with
Tab; every block is judged as it is left, the worked problem is written out,
and a running score counts the right answers.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The layout is measured in DejaVu Sans, the stand-in for Verdana; EB Garamond draws the web link,
# and Qt's Wayland plugin lets the window open natively on a Wayland desktop (XWayland otherwise).
# Qt's own catalogues word its standard buttons in the learner's language.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ebgaramond, qt6-wayland")

include(CPack)
