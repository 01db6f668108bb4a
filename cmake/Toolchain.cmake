set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual -Werror)
# Leaving members out of a designated initialiser is how option structs are meant to be used.
add_compile_options(-Wno-missing-field-initializers)
# Fused multiply-adds would make a replayed run differ from one processor to the next.
add_compile_options(-ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # g++ 12 reports overlaps and overflows that cannot happen inside std::string's own code.
    add_compile_options(-Wno-restrict -Wno-stringop-overflow)
endif()

option(DEMITASSE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(DEMITASSE_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()

option(DEMITASSE_FUZZ "Build the fuzz targets, under the address and undefined-behaviour sanitizers; needs clang" OFF)
if(DEMITASSE_FUZZ)
    # Every library is instrumented for coverage; only the fuzz targets link the fuzzer's own main.
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    add_compile_options(-fsanitize=fuzzer-no-link ${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
    # clang's own findings that g++, which builds the game, does not share: a typeid of a call, meant to be
    # evaluated, and a field that only some builds use.
    add_compile_options(-Wno-potentially-evaluated-expression -Wno-unused-private-field)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
