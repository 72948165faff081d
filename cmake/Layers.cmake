set(TESSARY_LAYERS platform core services hub screens app native simulators desktop)

# Precompiles `headers` once, for any number of targets to reuse.
function(tessary_precompile name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LIBRARIES" ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(TESSARY_COMMON_HEADERS
    <algorithm> <array> <chrono> <deque> <functional> <map> <memory> <optional> <span> <variant> <vector>
    <QDateTime> <QObject> <QString> <QStringList> <QVariant>)
tessary_precompile(pch_core HEADERS ${TESSARY_COMMON_HEADERS} LIBRARIES Qt6::Core)
tessary_precompile(pch_display HEADERS ${TESSARY_COMMON_HEADERS} <QQuickItem> LIBRARIES Qt6::Quick)

# Makes the library `tessary_<name>` from the folder of that name. Its files may include the layers in ABOVE
# and whatever those stand on; an include of any other layer fails the build.
function(tessary_layer name)
    cmake_parse_arguments(ARG "" "PCH" "ABOVE;LIBRARIES;EXCEPT" ${ARGN})
    set(folder ${CMAKE_CURRENT_SOURCE_DIR})
    if(IS_DIRECTORY ${folder}/${name})
        set(folder ${folder}/${name})
    endif()
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(TRANSFORM ARG_EXCEPT PREPEND ${folder}/)
    list(REMOVE_ITEM files ${ARG_EXCEPT})
    list(FILTER files EXCLUDE REGEX "[A-Za-z]Module\\.cpp$")

    set(visible ${name})
    foreach(lower IN LISTS ARG_ABOVE)
        get_target_property(below tessary_${lower} VISIBLE_LAYERS)
        list(APPEND visible ${below})
    endforeach()
    set(hidden ${TESSARY_LAYERS})
    list(REMOVE_ITEM hidden ${visible})
    list(JOIN hidden "," hidden)

    set(checked ${CMAKE_CURRENT_BINARY_DIR}/${name}.checked)
    set(check ${PROJECT_SOURCE_DIR}/cmake/CheckLayer.cmake)
    add_custom_command(
        OUTPUT ${checked}
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DHIDDEN=${hidden} -P ${check}
        COMMAND ${CMAKE_COMMAND} -E touch ${checked}
        DEPENDS ${files} ${check}
        COMMENT "Checking the includes of ${name}"
        VERBATIM)
    add_custom_target(check_${name} DEPENDS ${checked})

    add_library(tessary_${name} STATIC ${files})
    add_dependencies(tessary_${name} check_${name})
    set_target_properties(tessary_${name} PROPERTIES VISIBLE_LAYERS "${visible}")
    target_include_directories(tessary_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    list(TRANSFORM ARG_ABOVE PREPEND tessary_)
    target_link_libraries(tessary_${name} PUBLIC ${ARG_ABOVE} ${ARG_LIBRARIES})
    target_precompile_headers(tessary_${name} REUSE_FROM ${ARG_PCH})
endfunction()

# Makes modules/<name>.so, which the layer FOR loads on first use (see platform/runtime/Module.h).
function(tessary_module name source)
    cmake_parse_arguments(ARG "" "FOR" "LIBRARIES" ${ARGN})
    add_library(${name}_module MODULE ${source})
    set_target_properties(${name}_module PROPERTIES
        PREFIX "" OUTPUT_NAME ${name} LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/modules)
    target_include_directories(${name}_module PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name}_module PRIVATE Qt6::Core ${ARG_LIBRARIES})
    add_dependencies(tessary_${ARG_FOR} ${name}_module)
endfunction()
