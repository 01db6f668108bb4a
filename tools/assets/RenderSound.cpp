/*
 * Renders a sound recipe to a WAV file, parsing the kit first because the recipe is read against
 * it.
 */
#include "assets/common/Tool.h"
#include "assets/sound/Recipe.h"
#include "assets/sound/Render.h"

int main(int argc, char** argv) {
    using namespace AssetBuild;
    return RunTool(argc, argv, "SOX KIT RECIPE OUTPUT", [](std::span<const std::string> arguments) {
        const Kit kit = Kit::Parse(ReadBytes(arguments[1]), arguments[1]);
        const Recipe recipe = Recipe::Parse(ReadBytes(arguments[2]), arguments[2], kit);
        // Written last, so an exception while parsing or rendering leaves an earlier output as it
        // was.
        WriteBytes(arguments[3], EncodeWav(Render(recipe, arguments[0])));
    });
}
