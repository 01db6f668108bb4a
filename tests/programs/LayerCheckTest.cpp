/*
 * Builds a small source tree whose includes break the layer order in several ways, runs
 * check-layers.sh on it and compares the complete output, so a missing, extra or reordered
 * complaint fails too.
 */
#include <gmock/gmock.h>

#include "support/Process.h"

namespace Testing {
namespace {

TEST(LayerCheckTest, FindsEachIncludeThatBreaksTheOrderOfTheLayers) {
    const TemporaryFolder tree;
    tree.Write("src/engine/Gl.h", "#include <GLES3/gl3.h>\n");
    tree.Write("src/engine/Batch.h", "#include \"engine/Gl.h\"\n");
    // The engine may include SDL, so this file must not appear in the output.
    tree.Write("src/engine/Batch.cpp", "#include \"engine/Batch.h\"\n#include <SDL.h>\n");
    tree.Write("src/items/Item.h", "#include \"events/Bus.h\"\n#include \"board/Slot.h\"\n");
    tree.Write("src/items/Sly.h", "#include \"items/../board/Slot.h\"\n");
    // The second include breaks the rule indirectly: Batch.h includes Gl.h, which includes the
    // GLES3 header.
    tree.Write("src/rooms/Room.cpp", "#include <sqlite3.h>\n#include \"engine/Batch.h\"\n");
    tree.Write("src/stray/File.h", "#include <vector>\n");

    Process check({SourceFolder() / "tools/scripts/check-layers.sh", tree.Path()});
    EXPECT_EQ(check.ExitCode(), 1);
    EXPECT_EQ(check.Output(),
              "src/items/Item.h:2: items may not include board/Slot.h of a higher layer\n"
              "src/items/Sly.h:1: the path of items/../board/Slot.h must lead straight down from its layer\n"
              "src/rooms/Room.cpp:1: only the engine may see sqlite3.h\n"
              "src/rooms/Room.cpp:2: only the engine may see GLES3/gl3.h, which engine/Batch.h brings in\n"
              "src/stray/File.h:1: the file is in no layer\n");
}

}  // namespace
}  // namespace Testing
