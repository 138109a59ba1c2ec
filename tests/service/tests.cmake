add_test_folder(service service sqlitecpp nlohmann_json::nlohmann_json PkgConfig::httplib)
target_compile_definitions(service-tests PRIVATE SERVICE_PROGRAM="$<TARGET_FILE:boss-clicker-service>")
add_dependencies(service-tests boss-clicker-service)
