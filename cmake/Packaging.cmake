# The Debian package, built by CPack from the install rules (scripts/package.sh).
# File name: velmora3d_<version>_<architecture>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmora3d)
set(CPACK_PACKAGE_VENDOR ${VELMORA_VENDOR})
set(CPACK_PACKAGE_CONTACT ${VELMORA_CONTACT})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ripple-tank simulator for teaching wave physics")
# CPack indents these lines for the control file; keep them under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION "Velmora3D simulates water waves in a square ripple tank: point and line
exciters, rain, drops, walls with slits, prisms of another wave speed and
measuring screens, shown as a coloured, animated 3D surface. The user
interface speaks German and English.

The package holds the program velmora3d with its menu entry and the file
type of its projects, and the headless tool velmora3d-cli.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VELMORA_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VELMORA_HOMEPAGE})
# The library dependencies come from the binaries (dpkg-shlibdeps), never
# from what the build machine happens to have installed.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Data, not a library: the German texts of the toolkit's own dialogs. The
# program runs without them, with those few texts in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")

include(CPack)
