add_test_folder(journeys playtest)
target_compile_definitions(journeys-tests PRIVATE
    GAME_PROGRAM="$<TARGET_FILE:boss-clicker>"
    PLAYTEST_PROGRAM="$<TARGET_FILE:boss-clicker-playtest>"
    SERVICE_PROGRAM="$<TARGET_FILE:boss-clicker-service>"
    CMAKE_PROGRAM="${CMAKE_COMMAND}"
    BUILD_DIRECTORY="${PROJECT_BINARY_DIR}"
    SCRIPTS_DIRECTORY="${CMAKE_CURRENT_LIST_DIR}/scripts")
add_dependencies(journeys-tests boss-clicker boss-clicker-playtest boss-clicker-service)
