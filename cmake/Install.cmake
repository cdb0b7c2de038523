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
set(WR_MAN_PAGE ${WR_GENERATED_PACKAGING}/wreckride.6)
add_custom_command(OUTPUT ${WR_MAN_PAGE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${WR_GENERATED_PACKAGING}
  COMMAND ${HELP2MAN} --no-info --section=6 --name "a 2D physics crash game"
          --output=${WR_MAN_PAGE} $<TARGET_FILE:wreckride>
  DEPENDS wreckride VERBATIM)
add_custom_target(packaging_files ALL DEPENDS ${WR_ICON_PNGS} ${WR_MAN_PAGE})
install(FILES ${WR_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wreckride)
set(CPACK_PACKAGE_VENDOR "Wreckride team")
set(CPACK_PACKAGE_CONTACT "Wreckride team <team@wreckride.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "2D physics crash game: ride a ramp, hit the wall and fly")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Dependencies are the runtime libraries the binary links, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
