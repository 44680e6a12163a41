# The Debian package, made by cpack -G DEB from a build tree (cpack --preset release).

# Debian's places and forms: the package's own documentation folder, compressed files.
set(TORVANEL_DOCUMENTATION ${CMAKE_INSTALL_DATADIR}/doc/torvanel)
install(FILES packaging/copyright DESTINATION ${TORVANEL_DOCUMENTATION})
torvanel_compresser(packaging/changelog ${TORVANEL_DOCUMENTATION})
# What lintian is told to expect: torvanel-cli linked statically, on purpose.
if(TORVANEL_CLI_AUTONOME AND TORVANEL_CLI_STATIQUE)
  install(FILES packaging/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
          RENAME torvanel)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torvanel)
set(CPACK_PACKAGE_VENDOR "The Torvanel developers")
set(CPACK_PACKAGE_CONTACT
    "Torvanel maintainers <maintainers@users.noreply.c-seed-8cecb6b4.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "solver of the six-tile numbers puzzle")
set(CPACK_PACKAGE_DESCRIPTION
    "Given six number tiles and a target, Torvanel finds every way to reach
the target, or to come as close to it as possible, combining numbers two
at a time with addition, subtraction, multiplication and exact division,
each tile used at most once. It shows the expressions it keeps as
calculation steps, in a window or, with torvanel-cli, in a terminal.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)  # a solver: "games" is for games themselves, in /usr/games
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the libraries the programs link, Qt's among them
if(TORVANEL_WINDOW)
  # Not linked, but needed all the same: Qt's platform plugins to open the window, and the font
  # that stands in for the one the window was drawn with.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
endif()
set(CPACK_STRIP_FILES ON)
include(CPack)
