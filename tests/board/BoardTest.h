#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "board/BoardTypes.h"
#include "board/core/BoardGridManager.h"
#include "board/core/BoardSlot.h"
#include "engine/content/Resources.h"
#include "engine/graphics/Material.h"
#include "engine/text/Text.h"
#include "events/EventsTest.h"
#include "items/ChainYaml.h"
#include "items/ItemTypes.h"
#include "items/instance/ItemManager.h"
#include "shell/ShellTypes.h"

namespace BoardManagement {

/// A running engine that knows every class up to the board, with a database of the chains that a test writes and, once
/// `AddBoard` has run, a board of slots 100 pixels wide on channel 1, row 0 at the bottom.
///
///     WriteContent("data/Items/Tea.yaml", ChainYaml("Tea", 1, 3));
///     AddBoard(3, 2);
///     Place("Tea2", 4);
class BoardTest : public Events::EventsTest {
protected:
    static constexpr float kSlotPixels = 100;

    /// `registerMore` adds the test's own classes.
    explicit BoardTest(const std::function<void(TypeRegistry&)>& registerMore = {})
        : EventsTest([registerMore](TypeRegistry& types) {
              RegisterItemTypes(types);
              ::Core::RegisterShellTypes(types);
              RegisterBoardTypes(types);
              if (registerMore) registerMore(types);
          }) {}

    /// The database, and a canvas with a grid of `width` x `height` slots. `more` adds nodes to the scene.
    BoardGridManager& AddBoard(int width, int height, std::string_view more = {}) {
        AddScene(R"(
- name: Database
  components:
    - RuntimeDatabase:
        {folders: [Items], m_NullSprite: icons/unknown, m_GoldSprite: icons/gold, m_TrashIcon: icons/trash}
- name: Items
  components: [ItemManager])",
                 "Database");
        std::string yaml = fmt::format(R"(
- {{name: Input, components: [InputDispatcher]}}
- name: Screen
  components: [Canvas, GraphicRaycaster]
  children:
    - name: Board
      rect: {{anchor: bottom-left, size: [{0}, {1}]}}
      components: [BoardGridManager: {{m_Width: {2}, m_Height: {3}, m_Slots: ./*}}]
      children:
)",
                                       width * kSlotPixels, height * kSlotPixels, width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                yaml += fmt::format(R"(
        - name: Slot{0}
          rect: {{anchor: bottom-left, pivot: [0.5, 0.5], position: [{1}, {2}], size: [{3}, {3}]}}
          components: [Image: {{color: "#00000000"}}, BoardSlot: {{m_Background: ./Background, m_Raycaster: .}}]
          children:
            - {{name: Background, rect: {{anchor: fill}}, components: [Image: {{enabled: false, raycastTarget: false}}]}}
)",
                                    x + y * width, (x + 0.5F) * kSlotPixels, (y + 0.5F) * kSlotPixels, kSlotPixels);
            }
        }
        yaml += more;
        AddScene(yaml, "Board");
        return Get<BoardGridManager>("Screen/Board");
    }

    static BoardGridManager& Grid() { return Get<BoardGridManager>("Screen/Board"); }
    static Ref<BoardSlot> Slot(int index) { return Grid().GetSlots().at(static_cast<size_t>(index)); }

    /// "Tea2" is Items/Tea/Tea2.
    static Ref<ItemTemplate> Template(std::string_view name) {
        return Resources::Load<ItemTemplate>(fmt::format("Items/{}/{}", name.substr(0, name.size() - 1), name));
    }

    /// A live item of that template on a slot of the board.
    static std::shared_ptr<ItemInstance> Place(std::string_view name, int slot) {
        return ItemManager::CreateItem(Slot(slot), Template(name));
    }

    /// The slots that the player can touch now, with a hint of the tutorial overlay up or not.
    static std::vector<int> Touchable() {
        std::vector<int> touchable;
        for (const Ref<BoardSlot>& slot : Grid().GetSlots()) {
            if (slot->Raycaster()->RaycastTarget()) touchable.push_back(slot->GetIndex());
        }
        return touchable;
    }

    /// What the overlay of Testing::kTutorialOverlay says and where its spotlight falls.
    static std::string OverlayBubble() { return Get<Text>("Overlay/Bubble").GetText(); }
    static Vec4 OverlaySpotlight() {
        return Resources::Load<Material>("Spotlight")->GetVector(Material::PropertyToId("_Focus"));
    }

    /// The template's name of what stands on the slot, or "." for nothing.
    static std::string At(int slot) {
        const auto item = Slot(slot)->GetItem();
        return item ? std::string(item->Template()->visibleName) : std::string(".");
    }
};

}  // namespace BoardManagement
