/*
 * Builds small element trees without a window and checks class lists, scroll view children and
 * context menus. Children added to a scroll view land in its content container, and a context menu
 * request travels up the parents until an element has a menu to offer.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/elements/Button.h"
#include "engine/elements/Element.h"
#include "engine/elements/ScrollView.h"

namespace Engine::Elements {
namespace {

using testing::ElementsAre;

TEST(ElementsTest, ClassesAreASetAndChildrenGoIntoTheContentContainer) {
    Element root;
    root.AddToClassList("panel");
    root.AddToClassList("panel");
    root.AddToClassList("wide");
    // One removal is enough although the class was added twice.
    root.RemoveFromClassList("panel");
    EXPECT_THAT(root.ClassList(), ElementsAre("wide"));

    auto& view = root.Add<ScrollView>(ScrollViewMode::VerticalAndHorizontal);
    EXPECT_TRUE(view.ScrollsVertically() && view.ScrollsHorizontally());
    auto& line = view.Add<Label>("first");
    view.Add<Label>("second");
    // The view's one direct child is the container, which holds both labels. Clear empties the
    // container but leaves it in place.
    ASSERT_EQ(view.ChildCount(), 1);
    EXPECT_EQ(view.ContentContainer().ChildCount(), 2);
    EXPECT_EQ(line.Parent(), &view.ContentContainer());
    EXPECT_EQ(root.Query<Label>().size(), 2);

    view.Clear();
    EXPECT_EQ(view.ChildCount(), 1);
    EXPECT_EQ(view.ContentContainer().ChildCount(), 0);
    EXPECT_THROW(view.ContentContainer().ChildAt(0), std::out_of_range);
    EXPECT_THROW(view.Add(nullptr), std::invalid_argument);
    // The refused null must not leave an entry behind.
    EXPECT_EQ(view.ContentContainer().ChildCount(), 0);
}

TEST(ElementsTest, TheContextMenuGestureBuildsAMenuWhereverOneIsGivenAndAChoiceClosesIt) {
    Element root;
    std::vector<std::string> done;
    int builds = 0;
    // The builder runs at each opening, not when it is set, so two openings make two builds.
    root.SetContextMenu([&](DropdownMenu& menu) {
        ++builds;
        menu.AppendAction("Copy", [&done] { done.emplace_back("copy"); });
        menu.AppendAction("Paste", [&done] { done.emplace_back("paste"); });
    });
    auto& button = root.Add<Button>([&done] { done.emplace_back("click"); }, "Edit");

    button.Click();
    button.OpenContextMenu();
    EXPECT_EQ(button.ShownMenu(), nullptr);
    ASSERT_NE(root.ShownMenu(), nullptr);
    EXPECT_EQ(root.ShownMenu()->Entries().size(), 2);
    // An unknown choice runs nothing but still closes the menu, so it has to be opened again
    // below.
    EXPECT_FALSE(root.ChooseFromMenu("Cut"));
    EXPECT_EQ(root.ShownMenu(), nullptr);

    root.OpenContextMenu();
    EXPECT_TRUE(root.ChooseFromMenu("Paste"));
    EXPECT_FALSE(root.ChooseFromMenu("Paste"));
    EXPECT_EQ(builds, 2);
    EXPECT_THAT(done, ElementsAre("click", "paste"));
}

}  // namespace
}  // namespace Engine::Elements
