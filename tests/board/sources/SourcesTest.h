#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "board/core/BoardSelectionManager.h"
#include "board/helpers/CountdownTest.h"
#include "board/sources/RechargeableSource.h"
#include "engine/ui/PointerEvent.h"
#include "events/records/EconomyEvents.h"
#include "events/records/ItemEvents.h"
#include "events/saving/SerializationContext.h"
#include "shell/tutorial/TutorialOverlay.h"

namespace BoardManagement {

/// The drawn board on the game clock, with its teas to drop, and the machines that drop them: "Machine1", which holds
/// 20 spawns, recharges in 5 minutes and hands out Tea3 and Tea2 before its table of Tea1, and "Machine2", the top of
/// their chain. Instant recharge is off, and the hint of sources has been seen. A stand-in for selection grants spawns
/// only from the selected slot, which is slot 0 unless a test says otherwise.
class SourcesTest : public CountdownTest {
protected:
    static constexpr int kSource = 0;
    static constexpr int kCapacity = 20;
    static constexpr int64_t kMinute = 60'000;
    /// A third of the recharge time.
    static constexpr int64_t kThird = 100'000;
    /// Less than half of a pulse.
    static constexpr double kPulseCheckSeconds = 0.2;

    explicit SourcesTest(const std::function<void(TypeRegistry&)>& registerMore = {}) : CountdownTest(registerMore) {
        WriteContent("data/Settings/GlobalSettings.yaml", "GlobalSettings: {InstantRechargeEnabled: false}");
        WriteContent("data/Spotlight.yaml", "Material: {}");
        WriteContent("data/Items/Machine.yaml", R"(
- {name: Chain, ItemChain: {id: 2, visibleName: Espresso Machine}}
- name: Machine1
  ItemTemplate:
    id: 201
    visibleName: Grinder
    m_Components:
      - ChainMember: {chain: Items/Machine/Chain, level: 1}
      - IconRenderer: {icon: icons/cup}
      - RechargeableSource: {startingItems: [Items/Tea/Tea3, Items/Tea/Tea2], items: [Items/Tea/Tea1]}
- name: Machine2
  ItemTemplate:
    id: 202
    visibleName: Brewer
    m_Components:
      - ChainMember: {chain: Items/Machine/Chain, level: 2}
      - RechargeableSource: {items: [Items/Tea/Tea1]}
)");
    }

    void SetUp() override {
        SerializationContext::Default().SetBool("source_tutorial_shown", true);
        AddScene(Testing::kTutorialOverlay, "Shared");
        CountdownTest::SetUp();
        Listen<SourceSpawnPermissionEvent>(
            [this](auto& evt) {
                if (m_StandInSelection && evt.sourceSlot != Slot(m_Selected)) evt.Consume();
            },
            Priority::Critical, Channel::kBoard);
        Listen<CheckSelectedEvent>(
            [this](auto& evt) {
                if (m_StandInSelection) evt.isSelected = evt.slot == Slot(m_Selected);
            },
            {}, Channel::kBoard);
        Listen<ResourceManagement::SpendResourceEvent>([this](auto& evt) {
            m_Spent.push_back(fmt::format("{} {}", static_cast<int>(evt.type), evt.amount));
            evt.result = m_Pays ? EventResult::Success : EventResult::Canceled;
        });
        Listen<ResourceManagement::NotEnoughResourceEvent>(
            [this](auto& evt) { m_Missing.push_back(evt.requiredAmount); });
        Listen<SourceSpawnEvent>(
            [this](auto& evt) { m_Spawned.push_back(evt.spawnedInstance->Template()->visibleName); }, {},
            Channel::kBoard);
    }

    /// A tap on the slot, as the pointer gives it.
    static void Click(int slot) {
        PointerEvent pointer;
        Slot(slot)->OnPointerClick(pointer);
    }

    /// An item read from its record, on a slot.
    static std::shared_ptr<ItemInstance> Load(std::string_view record, int slot = kSource) {
        auto item = JsonSerialization::Deserialize<std::shared_ptr<ItemInstance>>(record);
        ItemManager::CreateItemJson(Slot(slot), item);
        return item;
    }

    /// The record of a Machine1 that has this much left, with a countdown that last ticked at `executedAt`.
    static std::string Machine(int remaining, bool isActive = false, int64_t executedAt = kNow,
                               int64_t remainingTime = kThird) {
        return fmt::format(
            R"({{"m_TemplateId":201,"m_InstanceComponents":[{{"$type":"BoardManagement.Components.ChainMember, GameLogic"}},)"
            R"({{"$type":"BoardManagement.Components.RechargeableSource, GameLogic","spawnCountRemaining":{},)"
            R"("counter":{{"executedAt":{},"isActive":{},"remainingTime":{}}}}}]}})",
            remaining, executedAt, isActive, remainingTime);
    }

    static std::shared_ptr<RechargeableSource> SourceOf(int slot = kSource) {
        return Slot(slot)->GetItem()->GetComponent<RechargeableSource>();
    }

    /// The energy indicator of the item on the slot; none while there is none.
    static Ref<GraphicLayer> IndicatorOf(int slot) {
        const auto container = ContainerOf(Slot(slot)->GetItem());
        if (!container) return nullptr;
        for (const Ref<GraphicLayer> layer : container->GraphicLayers()) {
            if (layer->Image()->GetSprite()->Name() == "energy_indicator") return layer;
        }
        return nullptr;
    }

    /// Whether the indicator grows over a moment.
    bool Pulses(int slot) {
        const float before = IndicatorOf(slot)->Rect().SizeDelta().x;
        Play(kPulseCheckSeconds);
        return IndicatorOf(slot)->Rect().SizeDelta().x > before + 1;
    }

    static IntVariable& Energy() { return *Var::Get<IntVariable>("Energy"); }

    /// Hands selection over to the board's own manager, and from then on counts in `m_SpawnsAsked` the spawns asked
    /// for, ahead of the manager, which consumes those that it refuses.
    const BoardSelectionManager& SelectLikeTheBoard() {
        m_StandInSelection = false;
        Listen<SourceSpawnPermissionEvent>([this](auto&) { ++m_SpawnsAsked; }, Priority::Critical, Channel::kBoard);
        AddScene("- {name: Selection, components: [BoardSelectionManager]}", "Selection");
        return Get<BoardSelectionManager>("Selection");
    }

    /// Off once the board's own selection has taken over.
    bool m_StandInSelection = true;
    int m_SpawnsAsked = 0;
    int m_Selected = kSource;
    bool m_Pays = true;
    /// Type and amount of each spending that was asked for.
    std::vector<std::string> m_Spent;
    std::vector<int> m_Missing;
    /// The names of the spawned items, as the board heard of them.
    std::vector<std::string> m_Spawned;
};

}  // namespace BoardManagement
