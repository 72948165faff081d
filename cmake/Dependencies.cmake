find_package(Qt6 6.4 REQUIRED COMPONENTS Bluetooth Core DBus Gui Multimedia Network Qml Quick Svg Widgets)
find_package(Qt6Keychain REQUIRED)
find_package(Threads REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(mpg123 REQUIRED IMPORTED_TARGET libmpg123 libsyn123)
pkg_check_modules(rtmidi REQUIRED IMPORTED_TARGET rtmidi alsa jack)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(sqlite REQUIRED IMPORTED_TARGET sqlite3)

find_library(SQLITECPP_LIBRARY SQLiteCpp REQUIRED)
add_library(SQLiteCpp INTERFACE)
target_link_libraries(SQLiteCpp INTERFACE ${SQLITECPP_LIBRARY} PkgConfig::sqlite)
