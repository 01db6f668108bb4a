/*
 * Offers BuildAtlas as a command: three folders and the atlas name come first, and what follows
 * them are the sprites.
 */
#include "assets/atlas/Atlas.h"
#include "assets/common/Tool.h"

int main(int argc, char** argv) {
    using namespace AssetBuild;
    return RunTool(argc, argv, "ART RASTERS OUTPUT ATLAS SPRITE...", [](std::span<const std::string> arguments) {
        BuildAtlas({.art = arguments[0], .rasters = arguments[1], .output = arguments[2]}, arguments[3],
                   arguments.subspan(4));
    });
}
