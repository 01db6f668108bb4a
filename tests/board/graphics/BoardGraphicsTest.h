#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardTest.h"
#include "board/components/IconRenderer.h"
#include "board/graphics/BoardContentManager.h"

namespace BoardManagement {

/// A board of 3 x 3 slots that a content manager draws, with a chain of three teas that show a cup. The manager hangs
/// beside the board, as it does in the game, and has started, and the slots have been measured.
///
///     const auto tea = Place("Tea1", 4);
///     Play(kSettled);
///     EXPECT_EQ(CanvasOf(IconOf(tea)), "Static_20");
class BoardGraphicsTest : public BoardTest {
protected:
    /// Long enough for a new item to have popped in, and for a layer to have faded out.
    static constexpr double kSettled = 1.3;
    static constexpr int kFramesUntilMeasured = 3;

    explicit BoardGraphicsTest(const std::function<void(TypeRegistry&)>& registerMore = {}) : BoardTest(registerMore) {
        WriteContent("data/Items/Tea.yaml", ChainYaml("Tea", 1, 3, ", IconRenderer: {icon: icons/cup}"));
    }

    void SetUp() override {
        AddBoard(m_BoardWidth, m_BoardHeight, R"(
    - name: Content
      rect: {anchor: fill}
      components:
        - BoardContentManager:
            m_ContentRoot: ./Root
            m_GraphicLayerTemplate: ./Template
            m_SelectionGraphicTransform: ./Selection
      children:
        - {name: Root, rect: {anchor: fill}}
        - {name: Template, active: false, components: [Image, GraphicLayer]}
        - {name: Selection, components: [Image: {sprite: icons/unknown, raycastTarget: false}]}
)");
        Step(kFramesUntilMeasured);
    }

    /// A live item of that template on the slot, with more components.
    template <class... Components>
    static std::shared_ptr<ItemInstance> PlaceWith(std::string_view name, int slot) {
        const auto prototype = ItemManager::InstantiateFromTemplate(Template(name));
        (prototype->AddComponent<Components>(), ...);
        return ItemManager::CreateItem(Slot(slot), prototype);
    }

    /// A test that needs a larger board sets these in its constructor.
    int m_BoardWidth = 3;
    int m_BoardHeight = 3;

    static BoardContentManager& Content() { return Get<BoardContentManager>("Screen/Content"); }
    static std::shared_ptr<ItemContainer> ContainerOf(const std::shared_ptr<ItemInstance>& item) {
        return Content().GetItemContainer(item, false);
    }
    static Ref<GraphicLayer> IconOf(const std::shared_ptr<ItemInstance>& item) {
        return item->GetComponent<IconRenderer>()->GetGraphic();
    }

    /// "Static_20" or "Dynamic_40".
    static std::string CanvasOf(Ref<GraphicLayer> layer) { return layer->SelfTransform().Parent()->Name(); }
    static Vec3 WhereIs(Ref<GraphicLayer> layer) { return layer->SelfTransform().Position(); }

    /// Each layer of the item as its sprite's name and its sorting order, in the order they were added: "cup 20".
    static std::vector<std::string> LayersOf(const std::shared_ptr<ItemInstance>& item) {
        std::vector<std::string> layers;
        if (const auto container = ContainerOf(item)) {
            for (const Ref<GraphicLayer> layer : container->GraphicLayers()) {
                layers.push_back(fmt::format("{} {}", layer->Image()->GetSprite()->Name(), layer->Sorting()));
            }
        }
        return layers;
    }
};

}  // namespace BoardManagement
