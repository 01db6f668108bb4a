# What a build is told instead of the source holding it. Only one generated file depends on these.

# Declares a text setting, and sets <name>_LITERAL to its value as a C++ literal. Every byte is written as an escape,
# so no character can end the literal or mean anything to CMake.
function(demitasse_text_setting name description)
    set(${name} "" CACHE STRING "${description}")
    string(HEX "${${name}}" bytes)
    string(REGEX REPLACE "(..)" "\\\\x\\1" escapes "${bytes}")
    set(${name}_LITERAL "\"${escapes}\"" PARENT_SCOPE)
endfunction()

demitasse_text_setting(DEMITASSE_AD_APP_KEY "The game's key at the advertising network")
demitasse_text_setting(DEMITASSE_AD_BANNER_UNIT "The identifier of the banner ad unit")
demitasse_text_setting(DEMITASSE_AD_INTERSTITIAL_UNIT "The identifier of the interstitial ad unit")
demitasse_text_setting(DEMITASSE_AD_REWARDED_UNIT "The identifier of the rewarded ad unit")
demitasse_text_setting(DEMITASSE_SANDBOX_PASS_PHRASE "The phrase that opens sandbox mode; an empty one opens nothing")
demitasse_text_setting(DEMITASSE_STAGING_BUCKET_ID "The identifier of the remote asset catalogue's content bucket")
demitasse_text_setting(DEMITASSE_BUCKET_URL "The address of that bucket's latest release, ending in path=")
# The attribution event tokens of reaching levels 10, 20, 30, 40 and 50. The attribution service names an event by
# six lower-case letters and digits, so a token of any other shape is a mistake, and stops the build.
set(token "[a-z0-9][a-z0-9][a-z0-9][a-z0-9][a-z0-9][a-z0-9]")
foreach(level 10 20 30 40 50)
    set(name DEMITASSE_ATTRIBUTION_TOKEN_LEVEL_${level})
    demitasse_text_setting(${name} "The attribution event token of reaching level ${level}; an empty one tracks nothing")
    if(NOT "${${name}}" STREQUAL "" AND NOT "${${name}}" MATCHES "^${token}$")
        message(FATAL_ERROR "${name} is not six lower-case letters and digits")
    endif()
endforeach()
option(DEMITASSE_DEBUG_SCENE "Load the Debug scene with the game's scenes" OFF)

set(DEMITASSE_CONFIGURED_SETTINGS ${CMAKE_BINARY_DIR}/generated/ConfiguredSettings.cpp)
configure_file(${CMAKE_CURRENT_LIST_DIR}/../src/app/ConfiguredSettings.cpp.in ${DEMITASSE_CONFIGURED_SETTINGS} @ONLY)
