# The Debian package: `cpack -G DEB` in the build folder writes
# vantrel_<version>_<arch>.deb. Include this last, after every install rule.
set(CPACK_PACKAGE_NAME vantrel)
set(CPACK_PACKAGE_VENDOR "The Vantrel developers")
set(CPACK_PACKAGE_CONTACT "${VANTREL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "scramble a file with a password to keep casual readers out")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/VantrelPackageStaging.cmake")
set(CPACK_VANTREL_STRIP "${CMAKE_STRIP}")

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds the Wayland platform plugin only when this is installed; without
# it the program still runs through XWayland. Qt's own translations give the
# standard buttons (Yes, No, OK, Cancel) the user's language; without them
# they stay English. Nautilus loads the context menu's extension through
# python3-nautilus; without it the file lies unused.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n, python3-nautilus")
# The long description under the summary; CPack indents it and marks the
# blank line between the two paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Vantrel mixes (scrambles) and unmixes one file at a time with a password.
Each pass writes an output of the same size beside its input, named by
layer (report.doc, report.doc.MX1, report.doc.MX2 and so on), and several
passes can be run at once. The console program vantrel-cli runs the same
from a terminal or a script, for one file or many.

The mix is a simple byte shift, not encryption: it keeps a casual reader
out of a file, but anyone who knows or guesses part of the file can undo
it without the password. Use a real encryption tool for anything that
matters.")

include(CPack)
