# Linking `tessary_pictures` embeds the texture atlases as :/atlases/ and the app's typeface as :/fonts/.
add_subdirectory(tools/pack-atlas)

set(pictures_dir ${PROJECT_BINARY_DIR}/pictures)
set(embedded_files "")
set(resource_entries "")

# A file with the compression "none" is read in place, so that only the pages in use take time and memory. One with
# "zlib" is unpacked whole.
macro(embed file name compression)
    list(APPEND embedded_files ${file})
    string(APPEND resource_entries "<file alias=\"${name}\" compression-algorithm=\"${compression}\">${file}</file>\n")
endmacro()

# Packs the SVGs of assets/<folder>, with `scale` pixels to a design pixel.
macro(embed_atlas name folder scale compression)
    set(picture ${pictures_dir}/AtlasTexture${name})
    set(description ${pictures_dir}/AtlasXml${name}.xml)
    file(GLOB sources CONFIGURE_DEPENDS assets/${folder}/*.svg assets/${folder}/*.png)
    add_custom_command(
        OUTPUT ${picture} ${description}
        COMMAND pack-atlas ${PROJECT_SOURCE_DIR}/assets/${folder} ${scale} ${picture} ${description}
        DEPENDS pack-atlas ${sources}
        COMMENT "Packing assets/${folder}"
        VERBATIM)
    embed(${picture} atlases/AtlasTexture${name} ${compression})
    embed(${description} atlases/AtlasXml${name}.xml none)
endmacro()

embed_atlas(Main pictures 2 none)
embed_atlas(HelpConnect help/connect 1 zlib)
embed_atlas(HelpPreset help/preset 1 zlib)

find_path(ROBOTO_DIR Roboto-Regular.ttf REQUIRED
    PATHS /usr/share/fonts PATH_SUFFIXES truetype/roboto/unhinted/RobotoTTF truetype/roboto TTF)
foreach(face Regular Light Medium Bold Italic)
    embed(${ROBOTO_DIR}/Roboto-${face}.ttf fonts/Roboto-${face}.ttf none)
endforeach()

file(CONFIGURE OUTPUT ${pictures_dir}/pictures.qrc CONTENT "<RCC><qresource>\n${resource_entries}</qresource></RCC>\n")
add_custom_command(
    OUTPUT ${pictures_dir}/pictures.cpp
    COMMAND Qt6::rcc --name pictures --output pictures.cpp pictures.qrc
    DEPENDS ${pictures_dir}/pictures.qrc ${embedded_files}
    WORKING_DIRECTORY ${pictures_dir}
    COMMENT "Embedding the pictures and fonts"
    VERBATIM)
add_library(picture_data OBJECT ${pictures_dir}/pictures.cpp)
target_compile_options(picture_data PRIVATE -fno-sanitize=all)

# Nothing refers to the data, so the linker would drop it from a static library: programs get the object itself.
add_library(tessary_pictures INTERFACE)
target_link_libraries(tessary_pictures INTERFACE $<TARGET_OBJECTS:picture_data> Qt6::Core)
add_dependencies(tessary_pictures picture_data)
