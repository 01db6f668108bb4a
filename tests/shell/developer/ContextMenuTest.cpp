/*
 * Works the developer menu by tapping its entries and checks which actions run, and when. Item
 * makes entries that note their text in m_Chosen once their action runs. A chosen entry flashes
 * first, and its action waits for the end of the flash, so a test has to play kFlashSeconds or use
 * Choose, which also steps a frame before it taps.
 */
#include <string>
#include <utility>
#include <vector>

#include "shell/developer/ContextMenuManager.h"
#include "shell/developer/DeveloperTest.h"

namespace ContextMenu {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ContextMenuTest : public Testing::DeveloperTest {
protected:
    ContextMenuTest() { AddMenu(); }

    ContextMenuItem Item(const std::string& text) {
        // The analyzer loses track of the closure as it moves from the std::function into the item.
        auto choose = Unowned([chosen = &m_Chosen, text] { chosen->push_back(text); });
        return {text, std::move(choose)};  // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)
    }

    std::vector<std::string> m_Chosen;
};

TEST_F(ContextMenuTest, FlashesTheFirstChoiceAndThenClosesAndActs) {
    Menu().Show({Item("Latte"), {"-"}, Item("Mocha")});
    Step();
    EXPECT_THAT(Entries(), ElementsAre("Latte", "-", "Mocha"));

    // The separator ignores its tap and starts no flash, or Mocha could not be chosen after it.
    // Mocha's own flash then keeps Latte from being chosen as well.
    Tap(Entry("-"));
    Tap(Entry("Mocha"));
    Tap(Entry("Latte"));
    Play(0.1);
    const Ref<Image> flashing = Entry("Mocha").GetComponent<Image>();
    EXPECT_LT(flashing->GetColor().r, 0.5F);
    EXPECT_TRUE(Menu().IsVisible());
    EXPECT_THAT(m_Chosen, IsEmpty());

    Play(kFlashSeconds);
    EXPECT_EQ(flashing->GetColor(), Color::White());
    EXPECT_FALSE(Menu().IsVisible());
    EXPECT_THAT(m_Chosen, ElementsAre("Mocha"));
}

TEST_F(ContextMenuTest, AnActionMayOpenTheNextMenuOrFail) {
    // The old menu has to close before its action runs, or closing it would take away the menu
    // that the action has just opened.
    const auto openNext = [] { Menu().Show({{"Spill", [] { throw std::runtime_error("spilt"); }}}); };
    Menu().Show({{"More...", Unowned(openNext)}});
    Choose("More...");
    EXPECT_THAT(Entries(), ElementsAre("Spill"));

    Choose("Spill");
    EXPECT_EQ(m_Log.Take(LogLevel::Exception, "spilt"), 1);
    // The menu has to work as before after an action that threw.
    Menu().Show({Item("Latte")});
    Choose("Latte");
    EXPECT_THAT(m_Chosen, ElementsAre("Latte"));
}

TEST_F(ContextMenuTest, AChoiceOutlastsClosingButNotTheNextMenuAndBlocksNoOther) {
    for (const bool isReplaced : {true, false}) {
        Menu().Show({Item("Flashing")});
        Step();
        Tap(Entry("Flashing"));
        // The first round shows another menu during the flash, which drops the choice; the second
        // only closes the menu, and the choice is still carried out. That is why Flashing is noted
        // once, between the two Fresh. A menu without entries still counts as visible.
        isReplaced ? Menu().Show({}) : Menu().Close();
        Play(2 * kFlashSeconds);
        EXPECT_EQ(Menu().IsVisible(), isReplaced);

        Menu().Show({Item("Fresh")});
        Choose("Fresh");
    }
    EXPECT_THAT(m_Chosen, ElementsAre("Fresh", "Flashing", "Fresh"));
}

TEST_F(ContextMenuTest, EveryMenuOpensAtItsTop) {
    // Fifty entries, each 100 units high, make a list of 5000 units, which leaves plenty to
    // scroll.
    const std::vector items(50, Item("Latte"));
    Menu().Show(items);
    Step();
    TurnWheel("Menu", {0, -10});
    // Without a list that has really moved, the check at the end would prove nothing.
    ASSERT_LT(Get<ScrollView>("Menu").NormalizedPosition().y, 0.9F);

    Menu().Show(items);
    Step();
    EXPECT_FLOAT_EQ(Entry("Latte").GetTransform().WorldBounds().Max().y, Screen::Size().y);
}

TEST_F(ContextMenuTest, RefusesAButtonWithoutALabel) {
    // Has the image and the button but no child with a text. The error comes when the scene is
    // added, before a menu is ever shown.
    WriteContent("blueprints/mute.yaml", "components: [Image, Button]");
    const char* const scene =
        "[{name: M, components: [Canvas, ContextMenuManager: {buttonBlueprint: mute, container: ., canvas: .}]}]";
    EXPECT_THAT(ContentErrorOf([scene] { AddScene(scene); }), HasSubstr("its buttonBlueprint needs"));
}

}  // namespace
}  // namespace ContextMenu
