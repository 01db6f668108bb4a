/*
 * Drives one order card in a running scene through its life: filled with an order, marked line by
 * line, made ready to deliver, taken away and recycled. CardYaml writes the card's nodes, SetUp
 * puts them beside a board, and the small helpers read back pictures, alphas and marks. Each test
 * on the finished card fills it with UpdateContent before it sets marks or completion. Fades run
 * over time, so a test calls Play before it reads the alpha that a fade ends on.
 */
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "board/components/IconRenderer.h"
#include "economy/orders/OrdersTest.h"
#include "economy/orders/ui/OrderUIElement.h"
#include "engine/content/Resources.h"
#include "events/records/CatalogueEvents.h"

namespace Orders {
namespace {

using testing::ElementsAre;

/// One card of three lines, with tea and cake that have pictures of their own.
class OrderUIElementTest : public OrdersTest {
protected:
    /// Longer than any of the card's fades.
    static constexpr double kFaded = 0.5;

    // The base constructor has already written both files, and these versions with an IconRenderer
    // replace them under the same paths.
    OrderUIElementTest() {
        WriteContent("data/Items/Tea.yaml",
                     BoardManagement::ChainYaml("Tea", 1, 4, ", IconRenderer: {icon: icons/cup}"));
        WriteContent("data/Items/Cake.yaml",
                     BoardManagement::ChainYaml("Cake", 2, 3, ", IconRenderer: {icon: icons/diamond}"));
    }

    void SetUp() override {
        // The card gets as many lines as the longest order may have, since a card with fewer is
        // refused.
        AddBoard(1, 1, CardYaml(Order::kMaxItems));
        Step();
    }

    // The number of lines is a parameter so that the last test can build a card that is too short.
    // The doubled braces in the texts come out of fmt::format as single ones.
    static std::string CardYaml(size_t lines) {
        std::vector<std::string> names;
        std::string children;
        for (size_t i = 0; i < lines; ++i) {
            names.push_back(fmt::format("./Line{}", i));
            // Lines of size 100 stand 120 apart, at 60, 180 and 300, so they do not overlap. The
            // two marks take no raycasts, which leaves the taps on a line to its Icon.
            children += fmt::format(R"(
        - name: Line{0}
          rect: {{anchor: left, position: [{1}, 0], size: 100}}
          children:
            - {{name: Done, components: [Image: {{raycastTarget: false}}]}}
            - {{name: AllDone, components: [Image: {{raycastTarget: false}}]}}
            - {{name: Icon, rect: {{anchor: fill}}, components: [Image, Button]}})",
                                    i, 60 + 120 * i);
        }
        // Writes one path per line as a YAML list: "/Icon" with two lines gives [./Line0/Icon,
        // ./Line1/Icon]. An empty suffix gives the lines themselves. It reads the names collected
        // above, so it has to come after the loop.
        const auto fields = [&](const char* suffix) {
            std::string list;
            for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name + suffix;
            return "[" + list + "]";
        };
        // The icon images and icon buttons share one list, because each Icon node carries both
        // components. Deliver starts inactive, so a test that finds it shown knows that the card
        // turned it on.
        return fmt::format(R"(
- name: Top
  components: [Canvas, GraphicRaycaster]
  children:
    - name: Card
      rect: {{size: [600, 300]}}
      components:
        - OrderUIElement:
            m_IconImages: {0}
            m_IconButtons: {0}
            m_CompletedIndicators: {1}
            m_AllCompletedIndicators: {2}
            m_Orders: {3}
            m_GoldRewardText: ./Gold
            m_ItemRewardImage: ./Reward
            m_CharImage: ./Customer
            m_Button: ./Deliver
            m_ReadyPanel: ./Ready
      children:
        - {{name: Ready, components: [Image: {{raycastTarget: false}}]}}
        - {{name: Gold, components: [Text]}}
        - {{name: Reward, components: [Image]}}
        - {{name: Customer, components: [Image]}}
        - {{name: Deliver, active: false, rect: {{anchor: bottom, size: 80}}, components: [Image, Button]}}{4}
)",
                           fields("/Icon"), fields("/Done"), fields("/AllDone"), fields(""), children);
    }

    static OrderUIElement& Card() { return Get<OrderUIElement>("Top/Card"); }
    static Image& Picture(const std::string& path) { return Get<Image>("Top/Card/" + path); }
    // Tells whether the node and its parents are active. A picture faded to alpha 0 still counts
    // as shown, so fades are checked through Alpha.
    static bool Shown(const std::string& path) { return Node("Top/Card/" + path).ActiveInHierarchy(); }
    static float Alpha(const std::string& path) { return Picture(path).GetColor().a; }
    static Ref<Sprite> Icon(std::string_view name) {
        return Template(name)->GetComponent<BoardManagement::IconRenderer>()->GetIcon();
    }
    /// Which lines have their marks on, "d" for the line's own and "a" for the whole order's.
    static std::string Marks() {
        // Two characters for each line in turn: "da----" means that Line0 has both marks on and
        // the other two lines have none. The marks are switched by enabling the image, not by
        // activating its node.
        std::string marks;
        for (int i = 0; i < static_cast<int>(Order::kMaxItems); ++i) {
            marks += Picture(fmt::format("Line{}/Done", i)).Enabled() ? "d" : "-";
            marks += Picture(fmt::format("Line{}/AllDone", i)).Enabled() ? "a" : "-";
        }
        return marks;
    }
};

TEST_F(OrderUIElementTest, ShowsThePicturesOfTheLinesThatHaveATemplateAndWhatTheOrderPays) {
    auto order = MakeOrder({"Tea2", "Cake1", "Cake2"}, 30);
    // Three lines but only two pictures: Cake1 moves to Line0 and Cake2 to Line1. Line2 loses its
    // picture, yet the line itself stays active.
    order->items[0]->itemTemplate = nullptr;
    order->rewardItem = std::make_shared<ItemInstance>(Template("Tea3"));
    Card().UpdateContent(order);
    EXPECT_EQ(Card().GetOrder(), order);
    // The pictures close up behind a line without a template.
    EXPECT_EQ(Picture("Line0/Icon").GetSprite(), Icon("Cake1"));
    EXPECT_TRUE(Shown("Line1/Icon"));
    EXPECT_FALSE(Shown("Line2/Icon"));
    EXPECT_TRUE(Shown("Line2"));
    EXPECT_EQ(Get<Text>("Top/Card/Gold").GetText(), "+30");
    EXPECT_TRUE(Shown("Reward"));
    EXPECT_EQ(Picture("Reward").GetSprite(), Icon("Tea3"));

    // A reward record without a template pays no item.
    auto shorter = MakeOrder({"Tea1"});
    shorter->rewardItem = std::make_shared<ItemInstance>();
    // The card is filled again without being recycled, so UpdateContent itself has to hide the
    // second picture and the reward of the order before.
    Card().UpdateContent(shorter);
    EXPECT_EQ(Picture("Line0/Icon").GetSprite(), Icon("Tea1"));
    EXPECT_FALSE(Shown("Line1/Icon"));
    EXPECT_EQ(Get<Text>("Top/Card/Gold").GetText(), "+0");
    EXPECT_FALSE(Shown("Reward"));
}

TEST_F(OrderUIElementTest, ATapOnAPictureOpensTheInfoOfItsItemOnceWhateverTheCardShowedBefore) {
    std::vector<Ref<ItemTemplate>> pages;
    Listen<Catalogue::ShowInfoEvent>([&](auto& evt) { pages.push_back(evt.itemTemplate); });
    // The card is filled twice. If the second fill added its handlers to those of the first, a tap
    // would open two pages, one of them for Tea2 or Cake1.
    Card().UpdateContent(MakeOrder({"Tea2", "Cake1"}));
    Card().UpdateContent(MakeOrder({"Cake3", "Tea4"}));
    Card().SetCompleted(true);
    // The second line is tapped first, so the order of the pages shows that each button opens the
    // item of its own line.
    Tap("Top/Card/Line1/Icon");
    Tap("Top/Card/Line0/Icon");
    EXPECT_THAT(pages, ElementsAre(Template("Tea4"), Template("Cake3")));
}

TEST_F(OrderUIElementTest, TheDeliverButtonAndTheReadyPanelFadeInOnlyWhileTheOrderIsComplete) {
    Card().UpdateContent(MakeOrder({"Tea2", "Cake1"}));
    // Before completion the button is active but has alpha 0 and takes no input, so the node's
    // active state says nothing about whether the order can be delivered.
    EXPECT_TRUE(Shown("Deliver"));
    EXPECT_FALSE(Card().GetFinishButton()->Interactable());
    EXPECT_EQ(Alpha("Deliver"), 0);
    EXPECT_EQ(Alpha("Ready"), 0);

    Card().SetCompleted(true);
    Play(kFaded);
    EXPECT_TRUE(Card().GetFinishButton()->Interactable());
    EXPECT_EQ(Alpha("Deliver"), 1);
    EXPECT_EQ(Alpha("Ready"), 1);
    // Completion turns on the whole-order mark of all three lines, even though this order has two.
    // The lines' own marks stay off because SetCompletedBackgrounds has not been called.
    EXPECT_EQ(Marks(), "-a-a-a");

    // A card taken back into the pool while ready is handed on plain.
    Card().OnRecycled();
    // No time is played after OnRecycled, so the panel has to be reset at once and not by a fade.
    EXPECT_EQ(Alpha("Ready"), 0);
    Card().UpdateContent(MakeOrder({"Tea2", "Cake1"}));
    Card().SetCompleted(true);
    Play(kFaded);

    // Leaving the state brings the customer back.
    Picture("Customer").SetColor({1, 1, 1, 0});
    Card().SetCompleted(false);
    Play(kFaded);
    EXPECT_FALSE(Card().GetFinishButton()->Interactable());
    EXPECT_EQ(Alpha("Deliver"), 0);
    EXPECT_EQ(Alpha("Ready"), 0);
    EXPECT_EQ(Alpha("Customer"), 1);

    // The state that it shows already starts no fade.
    Picture("Customer").SetColor({1, 1, 1, 0});
    Card().SetCompleted(false);
    Play(kFaded);
    EXPECT_EQ(Alpha("Customer"), 0);
}

TEST_F(OrderUIElementTest, MarksTheLinesThatTheBoardSatisfies) {
    const auto order = MakeOrder({"Tea2", "Cake1", "Cake2"});
    Card().UpdateContent(order);
    const auto tea = std::make_shared<ItemInstance>(Template("Tea2"));
    // The first line has a candidate, the second has a list with nothing in it and the third has
    // no list. Just the first counts as satisfied.
    order->items[0]->candidateInstances.emplace({tea});
    order->items[1]->candidateInstances.emplace();
    Card().SetCompletedBackgrounds();
    EXPECT_EQ(Marks(), "da----");

    order->items[0]->candidateInstances.reset();
    // A tea stands in for a Cake2 here and the line is still marked: the card asks whether there
    // are candidates, not whether they fit. The marks of the first line must also go off again.
    order->items[2]->candidateInstances.emplace({tea});
    Card().SetCompletedBackgrounds();
    EXPECT_EQ(Marks(), "----da");
}

TEST_F(OrderUIElementTest, ATakenCardFadesItsCustomerOutThenClearsItsMarksAndReports) {
    const auto taken = MakeOrder({"Tea2"});
    taken->items[0]->candidateInstances.emplace({std::make_shared<ItemInstance>(Template("Tea2"))});
    Card().UpdateContent(taken);
    Card().SetCompleted(true);
    Card().SetCompletedBackgrounds();
    // The "d" comes from the candidate on the first line, the three "a" marks from SetCompleted.
    EXPECT_EQ(Marks(), "da-a-a");
    int reports = 0;
    const auto next = MakeOrder({"Cake1"});
    next->items[0]->candidateInstances.emplace({std::make_shared<ItemInstance>(Template("Cake1"))});
    Card().OnGetDestroyed({Owner::None(), [&] {
                               ++reports;
                               EXPECT_EQ(Marks(), "------");
                               // The report may give the card straight to an order that the board satisfies.
                               Card().UpdateContent(next);
                               Card().SetCompletedBackgrounds();
                           }});
    // 0.2 seconds end in the middle of the fade, when nothing may have been cleared or reported
    // yet.
    Play(0.2);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(Marks(), "da-a-a");
    Play(kFaded);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(Alpha("Customer"), 0);
    // These are the marks of the next order, set from inside the report. Clearing the old marks
    // after the report instead of before it would wipe them out.
    EXPECT_EQ(Marks(), "da----");

    // The customer was still invisible after the next order had been put in. OnRecycled brings it
    // back at once, without a fade.
    Card().OnRecycled();
    EXPECT_EQ(Card().GetOrder(), nullptr);
    EXPECT_FALSE(Card().IsCompleted());
    EXPECT_EQ(Alpha("Customer"), 1);
    EXPECT_EQ(Alpha("Deliver"), 0);
}

TEST_F(OrderUIElementTest, ACardWithoutRoomForTheLongestOrderIsRefused) {
    // Two lines are one short of Order::kMaxItems, and the error comes up while the scene is being
    // added, before an order reaches the card.
    EXPECT_THAT(ContentErrorOf([] { AddScene(CardYaml(2)); }), testing::HasSubstr("An order card needs 3 of each"));
}

}  // namespace
}  // namespace Orders
