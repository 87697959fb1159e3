# The Debian package of the three programs, built by `cpack -G DEB` in a build folder.
set(CPACK_PACKAGE_NAME torvelin)
set(CPACK_PACKAGE_VENDOR "Die Autoren des Tutorials")
set(CPACK_PACKAGE_CONTACT "Die Autoren des Tutorials »Wege aus dem Torvelin«")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Demonstrationsprogramme zum Tutorial »Wege aus dem Torvelin«")
# Lines of the long description, wrapped as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "Drei kleine Programme zu einem Tutorial über rekursives Backtracking:\n\
Pfadkunde sucht Schritt für Schritt alle Ausgänge eines Labyrinths und\n\
löst das Problem der acht Damen, Gitterzeig gibt ein gespeichertes\n\
Labyrinth als Gitter aus Symbolen aus, und Kachelgang durchläuft ein\n\
Labyrinth aus Bildkacheln bis zum Ausgang.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts stand in for the ones the windows were designed with; the platform plugin shows them;
# SDL is loaded at the first sound, so the package tools do not see it among the linked libraries;
# Qt's translations make its file and print dialogs German; an own search runs on Python's
# runtime, which brings the standard library that the embedded interpreter reads.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-symbola, fonts-dejavu-core, fonts-liberation2, fonts-leckerli-one, qt6-qpa-plugins, libsdl2-2.0-0, qt6-translations-l10n, libpython3.11")
set(CPACK_STRIP_FILES ON)
include(CPack)
