# add_layer(NAME FOLDERS folder... [ON layer...] [DEVICES])
#
# Makes one library of the given folders of src/, apart from any *main.cpp. Its files may include its own folders
# and those of the layers it stands ON, and a device library's headers only with DEVICES. Anything else stops the build.
function(add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 layer "DEVICES" "" "FOLDERS;ON")
    set(root ${PROJECT_SOURCE_DIR}/src)

    set(files)
    foreach(folder IN LISTS layer_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${root}/${folder}/*.cpp ${root}/${folder}/*.h)
        list(APPEND files ${found})
    endforeach()
    list(FILTER files EXCLUDE REGEX "main\\.cpp$")

    set(visible ${layer_FOLDERS})
    foreach(lower IN LISTS layer_ON)
        get_target_property(lowerFolders ${lower} VISIBLE_FOLDERS)
        list(APPEND visible ${lowerFolders})
    endforeach()

    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.includes-checked)
    add_custom_command(
        OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} "-DFILES=${files}" "-DVISIBLE=${visible}" -DDEVICES=${layer_DEVICES}
                -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_includes.cmake
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${files}
        COMMENT "Checking the includes of ${name}"
        VERBATIM)

    add_library(${name} STATIC ${files} ${stamp})
    set_target_properties(${name} PROPERTIES VISIBLE_FOLDERS "${visible}")
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${layer_ON})
endfunction()
