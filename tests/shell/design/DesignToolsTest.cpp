/*
 * Checks two separate tools: a table of styled cells made of elements, and a hand on the screen
 * that stands for the pointer. The table tests need no running shell and read classes, sizes and
 * children straight from the table. The hand tests write the setting and the blueprint before they
 * add the scene, then run a frame and look at the sprite, the position and the draw list.
 */
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Files.h"
#include "engine/elements/Label.h"
#include "engine/ui/Image.h"
#include "shell/ShellTest.h"
#include "shell/design/BasicContainer.h"
#include "shell/design/Table.h"
#include "support/Folders.h"

namespace UI {
namespace {

using Engine::Image;
using Engine::Sprite;
using Engine::Elements::Element;
using Engine::Elements::Label;

TEST(TableTest, HasAGridOfCellsWhoseCornerIsStyledApart) {
    EditorUIControls::Table table(3, 4);
    EXPECT_TRUE(table.ClassListContains("basic-table"));
    EXPECT_TRUE(table.View().ScrollsVertically() && table.View().ScrollsHorizontally());
    const Element& rows = table.View().ContentContainer();
    // Ends the test on a wrong count, because the loops below reach for the children by index.
    ASSERT_EQ(rows.ChildCount(), 3);
    int cells = 0;
    int corners = 0;
    for (size_t row = 0; row < 3; ++row) {
        const Element& line = rows.ChildAt(row);
        EXPECT_TRUE(line.ClassListContains("basic-table-row"));
        EXPECT_EQ(line.GetStyle().height, 26);
        ASSERT_EQ(line.ChildCount(), 4);
        for (size_t column = 0; column < 4; ++column) {
            const Element& cell = line.ChildAt(column);
            EXPECT_EQ(cell.GetStyle().width, 100);
            const bool isCorner = cell.ClassListContains("basic-table-cell-empty");
            EXPECT_EQ(isCorner, row == 0 && column == 0);
            // The corner has its class instead of the ordinary one and not in addition to it, so
            // each cell has exactly one of the two.
            EXPECT_NE(isCorner, cell.ClassListContains("basic-table-cell"));
            corners += isCorner;
            ++cells;
        }
    }
    EXPECT_EQ(cells, 12);
    EXPECT_EQ(corners, 1);
    EXPECT_TRUE(EditorUIControls::BasicContainer().ClassListContains("basic-container"));
}

TEST(TableTest, ACellsContentReplacesWhatItHeld) {
    EditorUIControls::Table table(2, 2);
    table.SetCellContent(1, 1, std::make_unique<Label>("first"));
    // Goes past SetCellContent, so the cell now holds two children. The next call has to remove
    // both and not just the one that was set.
    table.Cell(1, 1).Add<Label>("second");
    table.SetCellContent(1, 1, std::make_unique<Label>("third"));
    ASSERT_EQ(table.Cell(1, 1).ChildCount(), 1);
    EXPECT_EQ(dynamic_cast<Label&>(table.Cell(1, 1).ChildAt(0)).Text(), "third");
    // Null has to be refused before the old content is removed, or the failed call would leave the
    // cell empty.
    EXPECT_THROW(table.SetCellContent(1, 1, nullptr), std::invalid_argument);
    EXPECT_EQ(dynamic_cast<Label&>(table.Cell(1, 1).ChildAt(0)).Text(), "third");
    // The valid rows are 0 and 1, so 2 is the first beyond the end. A negative column must be
    // refused too and not wrap round to some other cell.
    EXPECT_THROW(table.SetCellContent(2, 0, std::make_unique<Label>()), std::out_of_range);
    EXPECT_THROW(table.Cell(0, -1), std::out_of_range);
}

class VideoTestHandTest : public Testing::ShellTest<> {
protected:
    void AddHand(bool show) {
        WriteContent("data/Settings/GlobalSettings.yaml",
                     fmt::format("GlobalSettings: {{ShowCursorHand: {}}}", show ? "true" : "false"));
        const std::string blueprint = "blueprints/shell/cursor_hand.yaml";
        // Copies the blueprint that the shell itself uses into the test's content, so the tests
        // cover the real hand and follow any change to it.
        WriteContent(blueprint, Engine::ReadFile(Testing::SourceFolder() / "content" / blueprint).value());
        AddScene("- {name: CursorHand, blueprint: shell/cursor_hand}");
    }

    static Engine::Ref<Sprite> Shown() { return Get<Image>("CursorHand/Hand").GetSprite(); }
};

TEST_F(VideoTestHandTest, IsHiddenFromTheFirstFrameUnlessTheSettingsAskForIt) {
    AddHand(false);
    // A single frame, so a hand that hid itself any later would still be found in the draw list.
    Step();
    EXPECT_FALSE(Node("CursorHand").ActiveSelf());
    EXPECT_TRUE(m_Host->BuildDrawList().Quads().empty());
}

TEST_F(VideoTestHandTest, FollowsThePointerAndClosesWhileTheScreenIsPressed) {
    AddHand(true);
    Press(Engine::Vec2(300, 500));
    // The hand takes over the pointer's place and state during a frame, so a step is needed
    // between each input and its check.
    Step();
    EXPECT_EQ(Engine::Vec2(Node("CursorHand/Hand").GetTransform().Position()), Engine::Vec2(300, 500));
    EXPECT_EQ(Shown()->Name(), "cursor_hand_pressed");
    MoveTo(Engine::Vec2(320, 480));
    Release();
    Step();
    EXPECT_EQ(Engine::Vec2(Node("CursorHand/Hand").GetTransform().Position()), Engine::Vec2(320, 480));
    EXPECT_EQ(Shown()->Name(), "cursor_hand");
    // One quad for the whole scene: the open hand has replaced the closed one and is not drawn on
    // top of it.
    EXPECT_EQ(m_Host->BuildDrawList().Quads().size(), 1);
}

}  // namespace
}  // namespace UI
