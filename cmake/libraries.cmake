# Every library comes from the system's packages; packages.txt names them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(Boost REQUIRED)
find_package(CLI11 REQUIRED)
find_package(CURL REQUIRED)
find_package(ICU REQUIRED COMPONENTS i18n uc)
find_package(SQLite3 REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)

pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer SDL2_ttf)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(webp REQUIRED IMPORTED_TARGET libwebpdemux)

# SQLiteCpp is a static archive, so it has to come before sqlite3 on the link line.
find_library(SQLITECPP_ARCHIVE SQLiteCpp REQUIRED)
add_library(sqlitecpp INTERFACE)
target_link_libraries(sqlitecpp INTERFACE ${SQLITECPP_ARCHIVE} SQLite::SQLite3)
