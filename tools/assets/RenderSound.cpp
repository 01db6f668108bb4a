#include "assets/common/Tool.h"
#include "assets/sound/Recipe.h"
#include "assets/sound/Render.h"

int main(int argc, char** argv) {
    using namespace AssetBuild;
    return RunTool(argc, argv, "SOX RECIPE OUTPUT", [](std::span<const std::string> arguments) {
        const Recipe recipe = Recipe::Parse(ReadBytes(arguments[1]), arguments[1]);
        WriteBytes(arguments[2], EncodeWav(Render(recipe, arguments[0])));
    });
}
