/*
 * Checks the designer's small interface elements without a board: dividers, spaces and headers by
 * the style values they report, and the menu button by clicking it and choosing from the menu it
 * shows. The menu test counts how often the entries are built, so a button that kept its first
 * list would fail.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "board/designer/BasicContainer.h"
#include "board/designer/Divider.h"
#include "board/designer/Header.h"
#include "board/designer/MenuButton.h"
#include "board/designer/Spacing.h"

namespace BoardManagement::ItemDesigner::Runtime {
namespace {

using Engine::Elements::Align;
using Engine::Elements::FontStyle;
using Engine::Elements::Style;
using testing::ElementsAre;
using testing::Optional;

TEST(DesignerElementsTest, DividersSpacesAndHeadersHaveTheirSizesAndLooks) {
    const Style vertical = Divider(Divider::Orientation::Vertical, 2).GetStyle();
    EXPECT_EQ(vertical.minWidth, 2);
    EXPECT_EQ(vertical.maxWidth, 2);
    // Only the width is fixed. The height bounds stay unset, because the stretch below is what
    // gives a vertical divider its length.
    EXPECT_FALSE(vertical.minHeight || vertical.maxHeight);
    EXPECT_THAT(vertical.alignSelf, Optional(Align::Stretch));
    EXPECT_THAT(vertical.backgroundColor, Optional(Engine::Color{0, 0, 0, 0.08F}));
    const Style horizontal = Divider(Divider::Orientation::Horizontal, 3).GetStyle();
    EXPECT_EQ(horizontal.minHeight, 3);
    EXPECT_EQ(horizontal.maxHeight, 3);
    EXPECT_FALSE(horizontal.minWidth || horizontal.maxWidth);

    // A space made without a size is 16 in both directions. Minimum and maximum are equal, so it
    // holds its size in a row as well as in a column.
    for (const auto& [spacing, size] : {std::pair(Spacing().GetStyle(), 16.0F), {Spacing(4).GetStyle(), 4.0F}}) {
        EXPECT_EQ(spacing.minWidth, size);
        EXPECT_EQ(spacing.maxWidth, size);
        EXPECT_EQ(spacing.minHeight, size);
        EXPECT_EQ(spacing.maxHeight, size);
    }

    const Header header("Sources");
    EXPECT_EQ(header.GetLabel().Text(), "Sources");
    EXPECT_THAT(header.GetLabel().GetStyle().fontStyle, Optional(FontStyle::Bold));
    EXPECT_TRUE(BasicContainer().ClassListContains("basic-container"));
}

TEST(DesignerElementsTest, AMenuButtonAsksForItsEntriesAtEachOpening) {
    // Both of these outlive the loop, so the totals at the end cover the two buttons together.
    std::vector<std::string> chosen;
    int openings = 0;
    const auto builder = [&]() -> std::vector<MenuButton::Action> {
        ++openings;
        return {{"Tea", [&chosen] { chosen.emplace_back("tea"); }},
                {"Cake", [&chosen] { chosen.emplace_back("cake"); }}};
    };
    // With true the face takes the name of the chosen entry; with false it keeps "Chain" whatever
    // is chosen.
    for (const bool showSelected : {true, false}) {
        SCOPED_TRACE(showSelected);
        MenuButton button(builder, "Chain", showSelected);
        auto& face = button.GetButton();
        EXPECT_EQ(face.Text(), "Chain");

        face.Click();
        ASSERT_NE(face.ShownMenu(), nullptr);
        EXPECT_EQ(face.ShownMenu()->Entries()[1].name, "Cake");
        EXPECT_TRUE(face.ChooseFromMenu("Cake"));
        EXPECT_EQ(face.Text(), showSelected ? "Cake" : "Chain");

        // The context menu is a second way to the same entries, and it has to ask the builder
        // again as the click did.
        face.OpenContextMenu();
        EXPECT_TRUE(face.ChooseFromMenu("Tea"));
        EXPECT_EQ(face.Text(), showSelected ? "Tea" : "Chain");
    }
    // Two buttons with two openings each make 4; an entry runs its action once per choice.
    EXPECT_EQ(openings, 4);
    EXPECT_THAT(chosen, ElementsAre("cake", "tea", "cake", "tea"));
}

}  // namespace
}  // namespace BoardManagement::ItemDesigner::Runtime
