#pragma once

#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "economy/EconomyTest.h"
#include "engine/content/Resources.h"
#include "events/records/InterfaceEvents.h"
#include "events/saving/SerializationContext.h"
#include "rooms/RoomTypes.h"
#include "rooms/core/RoomItemManager.h"
#include "rooms/ui/RoomPopups.h"

namespace Rooms {

/// Two small rooms and a tuning table of eight rows, where row r costs 100 + r gold and pays r experience. Variant v
/// of a block costs 10 v gold, the first nothing.
///
/// Room 0, "A", first row 0: chain 0 (First) holds Sign (id 10, one variant) and Sofa (id 11, three variants, the third
/// of three parts); chain 1 (Second) Lamp (id 12); chain 2 (Second) Rug (id 13, two variants) and Vase (id 14); chain 3
/// (Third) Clock (id 15). Room 1, "B", first row 6: chain 0 (First) holds Door (id 10).
///
/// `Launch` starts a camera and the room scene's saver and manager; `Record` notes what the manager announces.
class RoomsTest : public Events::EventsTest {
protected:
    RoomsTest()
        : EventsTest([](Engine::TypeRegistry& types) {
              BoardManagement::RegisterItemTypes(types);
              ::Core::RegisterShellTypes(types);
              BoardManagement::RegisterBoardTypes(types);
              ResourceManagement::RegisterEconomyTypes(types);
              RegisterRoomTypes(types);
          }) {
        WriteContent("data/Events.yaml", "- {name: DebugOptionsEventRooms, GameEvent: {}}\n");
        std::string table = "RoomDataContainer:\n  roomData:\n";
        for (int row = 0; row < 8; ++row) {
            table += fmt::format("    - {{unlockType: Gold, itemData: {{blockCost: {}, xpEarnAmount: {}}}}}\n",
                                 100 + row, row);
        }
        WriteContent("data/Rooms/Table.yaml", table);
        WriteContent("data/Rooms/List.yaml", R"(RoomIterationVariant:
  rooms: [Rooms/A/Room, Rooms/B/Room]
  previews: [icons/unknown, icons/unknown]
  roomIterationVarIndexes: [0, 6]
)");
        WriteRoom("A", {{0, "First", {{"Sign", 10, 1}, {"Sofa", 11, 3}}},
                        {1, "Second", {{"Lamp", 12, 1}}},
                        {2, "Second", {{"Rug", 13, 2}, {"Vase", 14, 1}}},
                        {3, "Third", {{"Clock", 15, 1}}}});
        WriteRoom("B", {{0, "First", {{"Door", 10, 1}}}});
    }

    struct BlockSpec {
        std::string name;
        int id = 0;
        int variants = 1;
    };
    struct ChainSpec {
        int index = 0;
        std::string stage;
        std::vector<BlockSpec> blocks;
    };

    /// The room's data and its content: a placeholder node before each holder, and one node for each variant, the
    /// third variant of a block made of three parts.
    void WriteRoom(const std::string& room, const std::vector<ChainSpec>& chains) {
        std::string blocks;
        std::string roomYaml = fmt::format("Room:\n  roomBlueprint: rooms/{}\n  RoomChains:\n", room);
        std::string content = fmt::format("name: {}\nchildren:\n", room);
        for (const ChainSpec& chain : chains) {
            std::string paths;
            for (const BlockSpec& block : chain.blocks) {
                std::string items;
                for (int v = 0; v < block.variants; ++v) {
                    items += fmt::format("{}{{itemId: {}, unlockType: {}, sprites: [icons/unknown], cost: {}}}",
                                         v ? ", " : "", v, v ? "Gold" : "Free", 10 * v);
                }
                blocks += fmt::format(
                    "- {{name: {0}, RoomItemBlock: {{blockName: {0}, blockID: {1}, blockPos: [0, "
                    "{1}], roomItems: [{2}]}}}}\n",
                    block.name, block.id, items);
                paths += fmt::format("{}Rooms/{}/Blocks/{}", paths.empty() ? "" : ", ", room, block.name);
                content += fmt::format(
                    "  - {{name: Worn{0}, components: [SpriteRenderer: {{sprite: icons/unknown}}]}}\n"
                    "  - name: {0}\n"
                    "    components: [RoomItemBlockHolder: {{roomItemBlock: Rooms/{1}/Blocks/{0}, "
                    "background: ../Worn{0}}}]\n"
                    "    children:\n",
                    block.name, room);
                for (int v = 0; v < block.variants; ++v) {
                    content += fmt::format("      - name: V{}\n        active: false\n", v);
                    if (v == 2) {
                        content += "        children: [{name: P0}, {name: P1}, {name: P2}]\n";
                    } else {
                        content += "        components: [SpriteRenderer: {sprite: icons/unknown}]\n";
                    }
                }
            }
            roomYaml += fmt::format("    - {{index: {}, roomChainOrder: {}, roomItemBlocks: [{}]}}\n", chain.index,
                                    chain.stage, paths);
        }
        WriteContent(fmt::format("data/Rooms/{}/Blocks.yaml", room), blocks);
        WriteContent(fmt::format("data/Rooms/{}/Room.yaml", room), roomYaml);
        WriteContent(fmt::format("blueprints/rooms/{}.yaml", room), content);
    }

    /// The room scene as far as this test needs it; `more` adds nodes after the manager's.
    void Launch(std::string_view more = {}) {
        Variable::EnsureInitialized();
        Record();
        AddScene(fmt::format(R"(
- {{name: Camera, components: [Camera: {{fixedWidth: 1080, backgroundColor: "#FF0000"}}]}}
- name: Rooms
  components:
    - RoomPreviewSaver
    - RoomItemManager:
        m_CartoonIterationVariant: Rooms/List
        m_RoomDataContainerRef: Rooms/Table
        DebugOptionsEventRooms: Events/DebugOptionsEventRooms
{})",
                             more),
                 "Room");
        Step();
    }

    /// Plays until the room is shown and its first panels are announced.
    void LaunchAndShow(std::string_view more = {}) {
        Launch(more);
        ShowRoom();
        Step(2);
    }

    /// Plays the frames until the room has been set up.
    void ShowRoom() {
        for (int frame = 0; frame < 10 && RoomItemManager::IsLoadingRoom(); ++frame) Step();
    }

    void Forget() {
        m_Panels.clear();
        m_Completions.clear();
        m_Restored.clear();
        m_Popups.clear();
    }

private:
    void Record() {
        Forget();
        Listen<InitRoomItemPanelEvent>([this](InitRoomItemPanelEvent& evt) {
            m_Panels.push_back(fmt::format("{} {}", evt.chainId, evt.roomItemBlock->blockName));
        });
        Listen<RoomCompletedEvent>([this](RoomCompletedEvent& evt) {
            m_Completions.push_back(fmt::format("{} {}", evt.roomID, evt.isNextRoomAvailable ? "next" : "last"));
        });
        Listen<EnableUnlockedRoomItemEvent>(
            [this](EnableUnlockedRoomItemEvent& evt) { m_Restored.push_back(evt.roomItemBlock->blockName); });
        Listen<Shop::ShowPopupEvent<UI::NoInternetPopup>>([this](Shop::ShowPopupEvent<UI::NoInternetPopup>& evt) {
            m_Popups.push_back(evt.ContentAs<UI::NoInternetPopup::Content>().InfoMessage());
        });
    }

protected:
    static Ref<RoomItemBlock> Block(const std::string& room, const std::string& name) {
        return Resources::Load<RoomItemBlock>(fmt::format("Rooms/{}/Blocks/{}", room, name));
    }

    /// What a panel sends when the player has paid for a variant.
    static void Buy(const std::string& room, const std::string& name, int chain, int variant = 0,
                    bool recustomize = false) {
        const Ref<RoomItemBlock> block = Block(room, name);
        UnlockRoomItemEvent::Get(block->roomItems.at(static_cast<size_t>(variant)), chain, recustomize).SendGlobal();
    }

    static SerializationContext& Store() { return SerializationContext::Default(); }
    static int Saved(const std::string& key, int fallback = -1) { return Store().GetInt(key, fallback); }
    static IntVariable& Bought() { return *Var::Get<IntVariable>("TotalUnlockedItemCount"); }
    static IntVariable& RoomSize() { return *Var::Get<IntVariable>("Max Iteration Count"); }
    static RoomItemManager& Manager() { return *RoomItemManager::Instance(); }

    std::vector<std::string> m_Panels;
    std::vector<std::string> m_Completions;
    std::vector<std::string> m_Restored;
    std::vector<std::string> m_Popups;
};

}  // namespace Rooms
