find_program(SQLITE3_PROGRAM sqlite3 REQUIRED)

# Builds the reference database from its SQL and makes the library `target`, which holds it as
# ":/database/reference.db".
function(tessary_reference_database target)
    set(scripts schema.sql catalogue.sql presets.sql)
    list(TRANSFORM scripts PREPEND ${PROJECT_SOURCE_DIR}/assets/database/)
    list(TRANSFORM scripts REPLACE "(.+)" ".read '\\1'" OUTPUT_VARIABLE reads)
    set(database ${CMAKE_CURRENT_BINARY_DIR}/reference.db)
    add_custom_command(
        OUTPUT ${database}
        COMMAND ${CMAKE_COMMAND} -E rm -f ${database}
        COMMAND ${SQLITE3_PROGRAM} -bail -init /dev/null :memory: ${reads} "VACUUM INTO '${database}'"
        DEPENDS ${scripts}
        COMMENT "Building the reference database"
        VERBATIM)

    file(CONFIGURE OUTPUT database.qrc
        CONTENT "<RCC><qresource prefix=\"/database\"><file>reference.db</file></qresource></RCC>\n")
    qt_add_resources(resource ${CMAKE_CURRENT_BINARY_DIR}/database.qrc)
    add_library(${target} STATIC ${resource})
    target_link_libraries(${target} PRIVATE Qt6::Core)
endfunction()
