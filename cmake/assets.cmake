# Lays out assets/ beside the programs: files copied, fonts taken from their packages, scores and recipes rendered.
set(asset_source ${PROJECT_SOURCE_DIR}/assets)
set(asset_output ${PROJECT_BINARY_DIR}/assets)
set(asset_files)

# Makes assets/<output> by running the remaining arguments with the input and output paths appended.
macro(add_asset input output tool)
    get_filename_component(folder ${asset_output}/${output} DIRECTORY)
    add_custom_command(OUTPUT ${asset_output}/${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${tool} ${ARGN} ${input} ${asset_output}/${output}
        DEPENDS ${input} ${tool}
        COMMENT "Making assets/${output}" VERBATIM)
    list(APPEND asset_files ${asset_output}/${output})
endmacro()

find_file(SOUND_BANK TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${asset_source} ${asset_source}/*)
foreach(name ${names})
    string(REGEX REPLACE "\\.[^.]*$" ".wav" rendered ${name})
    if(name MATCHES "\\.abc$")
        add_asset(${asset_source}/${name} ${rendered} ${PROJECT_SOURCE_DIR}/tools/render-score ${SOUND_BANK})
    elseif(name MATCHES "\\.recipe$")
        add_asset(${asset_source}/${name} ${rendered} ${PROJECT_SOURCE_DIR}/tools/render-recipe)
    else()
        add_asset(${asset_source}/${name} ${name} ${CMAKE_COMMAND} -E copy)
    endif()
endforeach()

foreach(font b612/B612-Regular b612/B612-Bold allerta/allerta_stencil bebas-neue/BebasNeue-Bold)
    get_filename_component(name ${font} NAME)
    find_file(FONT_${name} ${font}.otf PATHS /usr/share/fonts/opentype REQUIRED)
    add_asset(${FONT_${name}} fonts/${name}.otf ${CMAKE_COMMAND} -E copy)
endforeach()

# The game checks this list as it starts.
string(REPLACE "${asset_output}/" "" manifest "${asset_files}")
string(REPLACE ";" "\n" manifest "${manifest}")
file(CONFIGURE OUTPUT ${asset_output}/manifest.txt CONTENT "${manifest}\n")

add_custom_target(assets ALL DEPENDS ${asset_files})
