# Installing Wreckride as a desktop game: the binary, its resources (with the generated sound
# bank), a menu entry, icons, AppStream metadata and a man page; CPack turns it into a .deb.

install(TARGETS wreckride RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/ DESTINATION ${WR_INSTALL_RESOURCES}
        PATTERN "Sounds" EXCLUDE)
install(DIRECTORY ${WR_RESOURCES_DIR}/Sounds/ DESTINATION ${WR_INSTALL_RESOURCES}/Sounds
        FILES_MATCHING PATTERN "*.wav")

set(WR_APP_ID io.github.wreckride.Wreckride)
set(WR_PACKAGING ${CMAKE_SOURCE_DIR}/packaging)
install(FILES ${WR_PACKAGING}/${WR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${WR_PACKAGING}/${WR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${WR_PACKAGING}/wreckride.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# PNG icons and the man page are made at build time from the SVG and from --help.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(HELP2MAN help2man REQUIRED)
set(WR_ICON_SIZES 16 32 48 64 128 256 512)
set(WR_GENERATED_PACKAGING ${CMAKE_BINARY_DIR}/packaging)
set(WR_ICON_PNGS)
foreach(size ${WR_ICON_SIZES})
  set(png ${WR_GENERATED_PACKAGING}/icons/${size}/wreckride.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${WR_GENERATED_PACKAGING}/icons/${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${WR_PACKAGING}/wreckride.svg -o ${png}
    DEPENDS ${WR_PACKAGING}/wreckride.svg VERBATIM)
  list(APPEND WR_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
find_program(GZIP gzip REQUIRED)
# The man page: --help with the sections of packaging/wreckride.h2m, gzipped as Debian ships it.
set(WR_MAN_PAGE ${WR_GENERATED_PACKAGING}/wreckride.6)
set(WR_MAN_INCLUDE ${WR_PACKAGING}/wreckride.h2m)
add_custom_command(OUTPUT ${WR_MAN_PAGE}.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WR_GENERATED_PACKAGING}
  COMMAND ${HELP2MAN} --no-info --section=6 --name "a 2D physics crash game"
          --include=${WR_MAN_INCLUDE} --output=${WR_MAN_PAGE} $<TARGET_FILE:wreckride>
  COMMAND ${GZIP} -9nf ${WR_MAN_PAGE}
  DEPENDS wreckride ${WR_MAN_INCLUDE} VERBATIM)
# The package's changelog (its version is the game's plus the package release).
set(WR_DEB_RELEASE 1)
configure_file(${WR_PACKAGING}/changelog.in ${WR_GENERATED_PACKAGING}/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${WR_GENERATED_PACKAGING}/changelog.Debian.gz
  COMMAND ${GZIP} -9nkf ${WR_GENERATED_PACKAGING}/changelog.Debian
  DEPENDS ${WR_PACKAGING}/changelog.in VERBATIM)
# The window icon, beside the resources: the game sets it on its window at start-up.
set(WR_WINDOW_ICON ${WR_RESOURCES_DIR}/Icons/wreckride.png)
add_custom_command(OUTPUT ${WR_WINDOW_ICON}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WR_RESOURCES_DIR}/Icons
  COMMAND ${RSVG_CONVERT} -w 64 -h 64 ${WR_PACKAGING}/wreckride.svg -o ${WR_WINDOW_ICON}
  DEPENDS ${WR_PACKAGING}/wreckride.svg VERBATIM)
add_custom_target(packaging_files ALL DEPENDS ${WR_ICON_PNGS} ${WR_MAN_PAGE}.gz
                  ${WR_GENERATED_PACKAGING}/changelog.Debian.gz ${WR_WINDOW_ICON})
install(FILES ${WR_MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${WR_WINDOW_ICON} DESTINATION ${WR_INSTALL_RESOURCES}/Icons)
set(WR_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/wreckride)
install(FILES ${WR_PACKAGING}/copyright ${WR_GENERATED_PACKAGING}/changelog.Debian.gz
        DESTINATION ${WR_DOC_DIR})
# The AppStream screenshots: taken by the built game at install time.
install(CODE "set(WR_GAME \"$<TARGET_FILE:wreckride>\")
set(WR_SCRATCH \"${CMAKE_BINARY_DIR}/packaging/screenshot-runs\")
set(WR_SHOTS \"\${CMAKE_INSTALL_PREFIX}/${WR_DOC_DIR}/screenshots\")")
install(SCRIPT ${CMAKE_SOURCE_DIR}/cmake/InstallScreenshots.cmake)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wreckride)
set(CPACK_PACKAGE_VENDOR "Wreckride team")
set(CPACK_PACKAGE_CONTACT "Wreckride team <team@wreckride.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "2D physics crash game: ride a ramp, hit the wall and fly")
# The long description, as lines of the package's control file (under 80 characters each).
set(CPACK_PACKAGE_DESCRIPTION "Wreckride is a side-on physics crash game. A ragdoll stickman rides a
vehicle down a launch ramp and crashes into walls, barriers, bombs, arrow
traps, water and enemy stickmen. Every hit on a limb counts: fly far, fly
high and break bones to score.

Gold earned in each run buys new vehicles, rider skins and maps; every level
has its goal and road-map missions, and achievements, daily rewards and a
daily challenge wait in the menus. Replays keep the best runs, the ghost of
the best run rides beside the live one, and a crash can be saved as an
animated clip. Plays with keyboard, mouse, touch or gamepad.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${WR_DEB_RELEASE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Dependencies are the runtime libraries the binary links, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# The installed binary is stripped; its debug information goes to wreckride-dbgsym (CPack strips
# when it splits: stripping beforehand would leave nothing to split).
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
include(CPack)
