# The target `assets`, which turns the content's art and sound recipes into what the game loads.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(SOX sox REQUIRED)
find_file(DEMITASSE_FONT Quicksand-Bold.ttf PATH_SUFFIXES share/fonts/truetype/quicksand REQUIRED)

set(DEMITASSE_ASSETS ${PROJECT_BINARY_DIR}/assets)

# The paths of the files below `folder` that end in `extension`, without it.
function(demitasse_asset_names result folder extension)
    file(GLOB_RECURSE names RELATIVE ${folder} CONFIGURE_DEPENDS ${folder}/*.${extension})
    list(TRANSFORM names REPLACE "\\.${extension}$" "")
    set(${result} ${names} PARENT_SCOPE)
endfunction()

function(demitasse_asset_command output)
    cmake_path(GET output PARENT_PATH folder)
    add_custom_command(OUTPUT ${output} COMMAND ${CMAKE_COMMAND} -E make_directory ${folder} ${ARGN} VERBATIM)
endfunction()

function(demitasse_atlases outputs)
    set(art ${PROJECT_SOURCE_DIR}/content/art)
    set(rasters ${PROJECT_BINARY_DIR}/rasters)

    demitasse_asset_names(sprites ${art} svg)
    foreach(sprite IN LISTS sprites)
        # A room has an atlas of its own, so that releasing it frees its textures.
        if(NOT sprite MATCHES "^(rooms/[^/]+|[^/]+)/")
            message(FATAL_ERROR "${art}/${sprite}.svg: art belongs in a folder, which names its atlas")
        endif()
        list(APPEND atlases ${CMAKE_MATCH_1})
        list(APPEND sprites_in_${CMAKE_MATCH_1} ${sprite})
        list(APPEND rasters_in_${CMAKE_MATCH_1} ${rasters}/${sprite}.png)
        demitasse_asset_command(${rasters}/${sprite}.png
            COMMAND ${RSVG_CONVERT} --output ${rasters}/${sprite}.png ${art}/${sprite}.svg
            DEPENDS ${art}/${sprite}.svg
            COMMENT "Drawing ${sprite}")
    endforeach()

    list(REMOVE_DUPLICATES atlases)
    foreach(atlas IN LISTS atlases)
        set(index ${DEMITASSE_ASSETS}/sprites/${atlas}.yaml)
        # The sprites are named on the command line, so losing one of them repacks the atlas too.
        demitasse_asset_command(${index}
            COMMAND pack-atlas ${art} ${rasters} ${DEMITASSE_ASSETS} ${atlas} ${sprites_in_${atlas}}
            BYPRODUCTS ${DEMITASSE_ASSETS}/textures/${atlas}-0.png
            DEPENDS pack-atlas ${rasters_in_${atlas}}
            COMMENT "Packing the atlas ${atlas}")
        list(APPEND ${outputs} ${index})
    endforeach()
    return(PROPAGATE ${outputs})
endfunction()

function(demitasse_sounds outputs)
    set(recipes ${PROJECT_SOURCE_DIR}/content/sounds)
    set(kit ${recipes}/instruments.kit)
    demitasse_asset_names(sounds ${recipes} sound)
    foreach(sound IN LISTS sounds)
        set(clip ${DEMITASSE_ASSETS}/sounds/${sound}.wav)
        demitasse_asset_command(${clip}
            COMMAND render-sound ${SOX} ${kit} ${recipes}/${sound}.sound ${clip}
            DEPENDS render-sound ${kit} ${recipes}/${sound}.sound
            COMMENT "Rendering the sound ${sound}")
        list(APPEND ${outputs} ${clip})
    endforeach()
    return(PROPAGATE ${outputs})
endfunction()

function(demitasse_font outputs)
    set(font ${DEMITASSE_ASSETS}/fonts/Quicksand-Bold.ttf)
    demitasse_asset_command(${font}
        COMMAND ${CMAKE_COMMAND} -E copy ${DEMITASSE_FONT} ${font}
        DEPENDS ${DEMITASSE_FONT}
        COMMENT "Copying the font")
    list(APPEND ${outputs} ${font})
    return(PROPAGATE ${outputs})
endfunction()

# Removes what was made of sources that are gone. Losing a source always configures the build anew.
function(demitasse_remove_stale_assets)
    file(GLOB_RECURSE files ${DEMITASSE_ASSETS}/*)
    foreach(file IN LISTS files)
        # The pages of an atlas stand and fall with its index.
        string(REGEX REPLACE "^(.*/assets)/textures/(.*)-[0-9]+\\.png$" "\\1/sprites/\\2.yaml" output ${file})
        if(NOT output IN_LIST ARGN)
            file(REMOVE ${file})
        endif()
    endforeach()
endfunction()

block()
    demitasse_atlases(built)
    demitasse_sounds(built)
    demitasse_font(built)
    demitasse_remove_stale_assets(${built})
    add_custom_target(assets ALL DEPENDS ${built})
endblock()
