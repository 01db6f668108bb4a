/*
 * Checks that ReplaceFile either swaps in the whole new content or throws and leaves the old file
 * as it was. The shorter second text would expose a leftover tail of the first, and the final
 * count of one entry would expose a forgotten temporary file.
 */
#include <iterator>
#include <system_error>

#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "support/Folders.h"
#include "support/FullDisk.h"

namespace Engine {
namespace {

TEST(ReplaceFileTest, ReplacesAllOrNothingAndLeavesNoLitter) {
    const Testing::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "Room1.jpg";
    ReplaceFile(file, "a long picture");
    ReplaceFile(file, "short");
    {
        const Testing::FullDisk full;
        EXPECT_THROW(ReplaceFile(file, "lost"), std::system_error);
    }
    EXPECT_THROW(ReplaceFile(folder.Path() / "missing/Room1.jpg", "lost"), std::system_error);

    EXPECT_EQ(ReadFile(file), "short");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

}  // namespace
}  // namespace Engine
