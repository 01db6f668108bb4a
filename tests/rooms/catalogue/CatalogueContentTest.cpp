#include <algorithm>

#include <fmt/format.h>

#include "economy/EconomyTest.h"
#include "engine/content/Blueprint.h"
#include "engine/content/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/ScrollView.h"
#include "items/database/RuntimeDatabase.h"
#include "rooms/RoomTypes.h"

namespace Catalogue {
namespace {

using AssetManagement::RuntimeDatabase;

class CatalogueContentTest : public Events::EventsTest {
protected:
    CatalogueContentTest()
        : EventsTest([](TypeRegistry& types) {
              BoardManagement::RegisterItemTypes(types);
              ::Core::RegisterShellTypes(types);
              BoardManagement::RegisterBoardTypes(types);
              ResourceManagement::RegisterEconomyTypes(types);
              Rooms::RegisterRoomTypes(types);
          }) {}

    void SetUp() override {
        UseGameContent();
        AddScene("- {name: Database, blueprint: shell/database}");
    }
};

/// An information popup shows a chain, a drop list or a list of sources only as far as its rows have boxes.
TEST_F(CatalogueContentTest, ThePopupHasABoxForEveryMemberOfEachChainAndEveryItemOfEachList) {
    const Ref<Blueprint> popup = Resources::Load<Blueprint>("catalogue/info_popup");
    ASSERT_TRUE(popup);
    const size_t chainBoxes = popup->Root().Find("Chain")->Children().size();
    const size_t listBoxes = popup->Root().Find("Second")->Children().size();
    RuntimeDatabase& database = *RuntimeDatabase::Instance();
    for (const auto& chain : database.GetItemChains()) {
        const auto* members = database.GetItemsOfChain(chain);
        if (!members) continue;
        EXPECT_LE(members->size(), chainBoxes) << chain->visibleName;
        for (const auto& member : *members) {
            if (const auto* drops = database.GetItemsOfSource(member)) {
                EXPECT_LE(drops->size(), listBoxes) << member->visibleName;
            }
            EXPECT_LE(database.GetSourcesOfItem(member).size(), listBoxes) << member->visibleName;
        }
    }
}

}  // namespace
}  // namespace Catalogue

namespace Catalogue {
namespace {

/// The game's catalogue scene over the game's chains, whose items tab is more than twice as long as its view.
class CatalogueScrollTest : public CatalogueContentTest {
protected:
    static constexpr std::string_view kItems = "Screen/Content/Book/Pages/Items";

    void SetUp() override {
        CatalogueContentTest::SetUp();
        SceneManager::Get().LoadScene("Catalogue", LoadMode::Additive);
        Step(5);
    }

    static SceneNode& Content() { return Node(fmt::format("{}/Content", kItems)); }

    /// Turns the wheel over the items tab a notch at a time, with a frame after each, as a player would.
    void Wheel(int notches) {
        for (int turned = 0; turned != notches; turned += notches > 0 ? 1 : -1) {
            Get<ScrollView>(kItems).OnScroll(Vec2(0, notches > 0 ? 1 : -1));
            Step();
        }
    }

    /// Each chain's row from the top: "#" while it has its card, "." once the card is dropped.
    static std::string Rows() {
        std::string rows;
        for (const auto& holder : Content().Children()) rows += holder->Child(0).ActiveSelf() ? '#' : '.';
        return rows;
    }

    /// The rows that show within the tab's view but have no card there.
    static std::vector<std::string> MissingInView() {
        const Rect view = Node(kItems).GetTransform().WorldBounds();
        std::vector<std::string> missing;
        for (const auto& holder : Content().Children()) {
            const Rect row = holder->GetTransform().WorldBounds();
            const bool shows = row.Min().y < view.Max().y && row.Max().y > view.Min().y;
            if (shows && !holder->Child(0).ActiveSelf()) missing.push_back(holder->Child(0).Name());
        }
        return missing;
    }

    static std::vector<float> Heights() {
        std::vector<float> heights;
        for (const auto& holder : Content().Children()) heights.push_back(holder->GetTransform().Size().y);
        return heights;
    }
};

TEST_F(CatalogueScrollTest, TheItemsTabDropsTheRowsFarOutOfViewAndBringsThemBackAsTheyScrollIn) {
    const std::vector<float> heights = Heights();
    const std::string all(heights.size(), '#');
    ASSERT_EQ(Rows(), all);

    // Three notches stay within the distance that recomputes nothing; the fourth recomputes, and the last chain is far
    // below the view by then.
    Wheel(-3);
    EXPECT_EQ(Rows(), all);
    Wheel(-1);
    EXPECT_EQ(Rows(), all.substr(1) + ".");

    Wheel(-20);
    EXPECT_EQ(Rows().front(), '.');
    EXPECT_EQ(Rows().back(), '#');
    EXPECT_THAT(MissingInView(), testing::IsEmpty());
    // A row without its card keeps its place, so the list does not shrink under the finger.
    EXPECT_EQ(Heights(), heights);

    for (int notch = 1; notch <= 20; ++notch) {
        Wheel(1);
        EXPECT_THAT(MissingInView(), testing::IsEmpty()) << "after " << notch << " notches back";
    }
    EXPECT_EQ(Rows().front(), '#');
    EXPECT_EQ(Heights(), heights);
}

}  // namespace
}  // namespace Catalogue
