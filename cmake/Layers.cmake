# What nearly every file includes.
set(DEMITASSE_COMMON_HEADERS
    <algorithm> <array> <filesystem> <functional> <map> <memory> <optional> <span> <string> <unordered_map> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Adds every source file under `folder` to `target`.
function(demitasse_sources target folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    # Libraries and programs may share a folder: a program names its own main.cpp.
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
endfunction()

# Makes the library of the layer in src/<name>, standing on the libraries given after the name.
function(demitasse_layer name)
    add_library(${name} STATIC)
    demitasse_sources(${name} ${PROJECT_SOURCE_DIR}/src/${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
    target_precompile_headers(${name} PRIVATE ${DEMITASSE_COMMON_HEADERS})
endfunction()
