# The programs look for the assets beside themselves, and failing that at INSTALLED_ASSETS from there.
set(assets ${PROJECT_SOURCE_DIR}/assets)
file(CREATE_LINK ${assets} ${PROJECT_BINARY_DIR}/assets SYMBOLIC)
file(RELATIVE_PATH INSTALLED_ASSETS ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/boss-clicker)

# The list against which the game checks its assets as it starts.
file(GLOB_RECURSE shipped CONFIGURE_DEPENDS RELATIVE ${assets} ${assets}/*)
list(JOIN shipped "\",\n\"" shipped)
file(CONFIGURE OUTPUT generated/shipped_assets.inc CONTENT "\"${shipped}\"\n")

find_file(GAME_FONT OpenSans-ExtraBold.ttf PATH_SUFFIXES share/fonts/truetype/open-sans REQUIRED)

install(DIRECTORY ${assets}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/boss-clicker)
install(FILES ${assets}/pictures/app_icon.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME boss-clicker.svg)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/boss-clicker.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
