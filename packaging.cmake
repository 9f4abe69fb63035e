# The Debian package, through CPack: `make package` builds it. Its dependencies come from the libraries the
# programs link (dpkg-shlibdeps), so they follow whatever the build brings in.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME skyvellum)
set(CPACK_PACKAGE_VENDOR "The Skyvellum developers")
set(CPACK_PACKAGE_CONTACT "Skyvellum maintainers <maintainers@users.noreply.c-seed-33399fba.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculators and simulators for the Planets play-by-mail game")
set(CPACK_PACKAGE_DESCRIPTION "Skyvellum is a desktop companion for players of a turn-based, play-by-mail
space strategy game of the Planets family: a planetary economic simulator, a
population optimizer, a free fighter tool, a planetary defence simulator with
editable ground combat values, a mine hit calculator and a mission order
reference, each in its own window. The command-line companion skyvellum-calc
runs the same calculations on JSON input for scripts.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${SKYVELLUM_HOMEPAGE})
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# A companion to a game rather than a game: Debian's games section is for programs in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS bash-completion)

include(CPack)
