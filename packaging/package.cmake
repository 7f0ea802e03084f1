# The Debian package: `cpack -G DEB` in the build folder makes tamso_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tamso)
set(CPACK_PACKAGE_VENDOR "The Tamso developers")
set(CPACK_PACKAGE_CONTACT "The Tamso developers <tamso@tamso.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Tamso shows the folders of a Java project as a tree, lists the sources and compiled classes\n\
of the folder chosen in it, compiles them with the JDK's javac and runs a class in a terminal\n\
window of its own. It is made for teaching: it edits no text itself and keeps no project file.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${TAMSO_HOMEPAGE_URL}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Running a class needs a terminal (xterm, started by Tamso, draws with the TrueType monospace
# face), opening files and help needs xdg-open; any JDK will do, and Debian's JUnit runs the tests.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xterm | x-terminal-emulator, xdg-utils, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "default-jdk | java-sdk, junit5")
# Style checks run Debian's Checkstyle; the JDK's API pages give the documentation local links.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "checkstyle, openjdk-17-doc")
include(CPack)
