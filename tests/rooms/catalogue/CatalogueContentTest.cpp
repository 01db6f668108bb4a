#include <algorithm>

#include <fmt/format.h>

#include "economy/EconomyTest.h"
#include "engine/content/Blueprint.h"
#include "engine/content/Resources.h"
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
