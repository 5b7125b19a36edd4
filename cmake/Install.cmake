# Installing the game as a desktop program (cmake --install, cpack -G DEB): the programs in
# bin/, their content in share/vyr/ (found from the installed program, never from the source
# tree), a desktop entry, AppStream metadata and the icon drawn at build time in several sizes.
include(GNUInstallDirs)

set(VYR_APP_ID com.vyr.game)
set(VYR_ICON_SIZES 16 24 32 48 64 128 256 512)
set(VYR_ICON_DIR ${CMAKE_BINARY_DIR}/icons)

set(vyr_icon_files)
foreach(size ${VYR_ICON_SIZES})
  list(APPEND vyr_icon_files ${VYR_ICON_DIR}/${size}.png)
endforeach()
add_custom_command(OUTPUT ${vyr_icon_files}
  COMMAND vyr-icons ${VYR_ICON_DIR}
  DEPENDS vyr-icons
  COMMENT "Drawing the game's icons")
add_custom_target(vyr_icons ALL DEPENDS ${vyr_icon_files})

string(TIMESTAMP VYR_RELEASE_DATE "%Y-%m-%d" UTC)
configure_file(${PROJECT_SOURCE_DIR}/dist/${VYR_APP_ID}.metainfo.xml
  ${CMAKE_BINARY_DIR}/dist/${VYR_APP_ID}.metainfo.xml @ONLY)

install(TARGETS vyr vyr-sim vyr-save RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(vyr_share ${CMAKE_INSTALL_DATADIR}/vyr)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/config DESTINATION ${vyr_share})
install(FILES ${PROJECT_SOURCE_DIR}/assets/settings.dev.json DESTINATION ${vyr_share})
if(EXISTS ${PROJECT_SOURCE_DIR}/assets/texts)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/texts DESTINATION ${vyr_share})
endif()
install(FILES ${PROJECT_SOURCE_DIR}/dist/${VYR_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/dist/${VYR_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${VYR_ICON_SIZES})
  install(FILES ${VYR_ICON_DIR}/${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${VYR_APP_ID}.png)
endforeach()

set(CPACK_PACKAGE_NAME vyr)
set(CPACK_PACKAGE_VENDOR "The Vyr developers")
set(CPACK_PACKAGE_CONTACT "The Vyr developers <games@vyr.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Drop-and-merge physics puzzle game")
set(CPACK_PACKAGE_DESCRIPTION
  "Drop fruits into a box; two equal fruits that touch merge into a bigger one.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries come from the programs' own links; the fonts are read at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra")
include(CPack)
