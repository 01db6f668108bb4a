#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Measure.h"
#include "Report.h"
#include "Sections.h"
#include "Stage.h"
#include "board/core/Board.h"
#include "board/core/HowToPlay.h"
#include "board/graphics/BoardContentManager.h"
#include "board/sources/RechargeableSource.h"
#include "economy/orders/OrderManager.h"
#include "economy/orders/ui/OrderCards.h"
#include "engine/content/Resources.h"
#include "engine/device/DeviceClock.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "events/saving/JsonSerialization.h"
#include "events/saving/SerializationContext.h"
#include "items/instance/ItemManager.h"
#include "shell/time/TimeManager.h"

namespace Bench {
namespace {

using namespace BoardManagement;

/// The starting board has been read by then, and its first checks are done.
constexpr double kWarmUpSeconds = 15;
constexpr int kCountdowns = 10;
constexpr int kMeasuredFrames = 600;
constexpr double kPercentile = 0.99;
constexpr int kMerges = 50;
/// A night away from the game.
constexpr std::chrono::hours kAbsence{8};
/// Frames for the pointer to pass from one slot to the next.
constexpr int kSlideFrames = 6;
/// A full queue, each order with what it wants on the board, so that every change of the board checks them all.
constexpr size_t kCheckedOrders = 5;
/// Where the wanted items stand: clear of the merging pair and of the machines.
constexpr size_t kFirstWantedSlot = 20;

Engine::Vec2 PointOf(const Ref<BoardSlot>& slot) {
    return Engine::Vec2(slot->GetScreenPosition());
}

std::shared_ptr<ItemInstance> Prototype(const std::string& record) {
    return JsonSerialization::Deserialize<std::shared_ptr<ItemInstance>>(record);
}

/// A coffee machine that has run dry, with most of its wait still to come.
std::shared_ptr<ItemInstance> EmptyMachine() {
    constexpr int64_t kRemaining = 240'000;
    return Prototype(fmt::format(
        R"({{"m_TemplateId":2104,"m_InstanceComponents":[{{"$type":"BoardManagement.Components.RechargeableSource, )"
        R"(GameLogic","startingItemIndex":0,"startingItems":[],"items":[],"spawnCountRemaining":0,)"
        R"("counter":{{"executedAt":{},"isActive":true,"remainingTime":{}}}}}]}})",
        TimeManagement::TimeManager::GetTime(), kRemaining));
}

void Clear(const std::vector<Ref<BoardSlot>>& slots) {
    for (const Ref<BoardSlot>& slot : slots) {
        if (const auto item = slot->GetItem()) ItemManager::DestroyItem(item);
    }
}

/// As many of each item as the queue's orders ask for.
std::vector<Ref<ItemTemplate>> WantedItems() {
    const auto& orders = Orders::OrderManager::Instance()->CurrentOrders();
    if (orders.size() != kCheckedOrders) {
        throw std::runtime_error(fmt::format("the queue holds {} orders, not {}", orders.size(), kCheckedOrders));
    }
    std::vector<Ref<ItemTemplate>> wanted;
    for (const auto& order : orders) {
        for (const auto& line : order->items) wanted.insert(wanted.end(), line->count, line->itemTemplate);
    }
    return wanted;
}

void PlaceWanted(const std::vector<Ref<BoardSlot>>& slots, const std::vector<Ref<ItemTemplate>>& wanted) {
    for (size_t i = 0; i < wanted.size(); ++i) ItemManager::CreateItem(slots.at(kFirstWantedSlot + i), wanted[i]);
}

/// What the figures measured with the wanted items on the board add to their names.
std::string Checking(const std::vector<Ref<ItemTemplate>>& wanted) {
    return wanted.empty() ? std::string() : fmt::format(", {} orders checked", kCheckedOrders);
}

/// Every slot taken, ten of them by machines counting down, and a coffee held by the finger; with `wanted`, the items
/// of the orders among them.
void MeasureFullBoard(Report& report, Stage& stage, const std::vector<Ref<BoardSlot>>& slots,
                      const std::vector<Ref<ItemTemplate>>& wanted = {}) {
    // The machines' hint would keep the finger off every other slot.
    Serialization::SerializationContext::Default().SetBool("source_tutorial_shown", true);
    Clear(slots);
    PlaceWanted(slots, wanted);
    const Ref<ItemTemplate> bean = Engine::Resources::Load<ItemTemplate>("Items/Coffee/Bean");
    const Ref<ItemTemplate> sack = Engine::Resources::Load<ItemTemplate>("Items/Coffee/Sack");
    for (size_t i = 0; i < slots.size(); ++i) {
        if (static_cast<int>(i) < kCountdowns) {
            ItemManager::CreateItem(slots[i], EmptyMachine());
        } else if (!slots[i]->HasItem()) {
            ItemManager::CreateItem(slots[i], i % 2 == 0 ? bean : sack);
        }
    }
    // The pop-ins end, and the countdowns show their rings.
    stage.Play(2);

    const Ref<BoardSlot> held = slots.back();
    const Engine::Vec2 start = PointOf(held);
    Engine::Input::Post(Engine::PointerPressed{start, Engine::PointerButton::Primary});
    stage.Frame();
    const Engine::Vec2 away = PointOf(slots[slots.size() / 2]);
    int frame = 0;
    const auto dragFrame = [&] {
        // Out to the middle of the board in a second and back in the next, over and over.
        constexpr int kSweepFrames = 60;
        const int phase = frame++ % (2 * kSweepFrames);
        const float along = static_cast<float>(phase < kSweepFrames ? phase : 2 * kSweepFrames - phase) / kSweepFrames;
        Engine::Input::Post(Engine::PointerMoved{start + (away - start) * along});
        stage.Frame();
    };
    for (int i = 0; i < kSlideFrames; ++i) dragFrame();
    if (!BoardContentManager::DraggedItem()) throw std::runtime_error("the coffee was not picked up");

    const std::string name = "Full board, ten countdowns, a drag" + Checking(wanted);
    report.Under(name + ": a frame at the 99th percentile",
                 CpuMillisecondsAtPercentile(dragFrame, kMeasuredFrames, kPercentile), 1, "ms");
    report.AtMost(name + ": draw calls", stage.Frame().DrawCallCount(), 20);
    Engine::Input::Post(Engine::PointerReleased{Engine::Input::PointerPosition(), Engine::PointerButton::Primary});
    stage.Play(1);
}

/// The frame in which a coffee is let go over its twin: the merge, its events and the save of both slots; with
/// `wanted`, the items of the orders stand beside them.
void MeasureMerge(Report& report, Stage& stage, const std::vector<Ref<BoardSlot>>& slots,
                  const std::vector<Ref<ItemTemplate>>& wanted = {}) {
    Clear(slots);
    stage.Play(1);
    const Ref<ItemTemplate> bean = Engine::Resources::Load<ItemTemplate>("Items/Coffee/Bean");
    std::vector<double> times;
    for (int i = 0; i < kMerges; ++i) {
        const Ref<BoardSlot> from = slots[10];
        const Ref<BoardSlot> onto = slots[11];
        Clear(slots);
        PlaceWanted(slots, wanted);
        ItemManager::CreateItem(from, bean);
        ItemManager::CreateItem(onto, bean);
        stage.Play(1);
        Engine::Input::Post(Engine::PointerPressed{PointOf(from), Engine::PointerButton::Primary});
        stage.Frame();
        for (int step = 1; step <= kSlideFrames; ++step) {
            const float along = static_cast<float>(step) / kSlideFrames;
            Engine::Input::Post(Engine::PointerMoved{PointOf(from) + (PointOf(onto) - PointOf(from)) * along});
            stage.Frame();
        }
        Engine::Input::Post(Engine::PointerReleased{PointOf(onto), Engine::PointerButton::Primary});
        const double begin = ThreadCpuMilliseconds();
        stage.Frame();
        times.push_back(ThreadCpuMilliseconds() - begin);
        if (from->HasItem() || !onto->HasItem() || onto->GetItem()->Level() != 2) {
            throw std::runtime_error("the coffee did not merge");
        }
    }
    std::ranges::sort(times);
    report.Under("A merge" + Checking(wanted) + ", from the drop to the save: the median frame",
                 times[times.size() / 2], 1, "ms");
}

/// Ten dry machines, and then the device's clock a night further on: the frame that meets it runs every tick of the
/// game's timers up to their ends. A machine's countdown ends there and gives a third back; the next one counts from
/// that frame.
void MeasureCatchUp(Report& report, Stage& stage, const std::vector<Ref<BoardSlot>>& slots) {
    Clear(slots);
    for (int i = 0; i < kCountdowns; ++i) ItemManager::CreateItem(slots.at(i), EmptyMachine());
    stage.Play(2);

    // The stage's clock is simulated, and moves only with its frames and this.
    static_cast<Engine::SimulatedClock&>(Engine::DeviceClock::Get()).Jump(kAbsence);
    const double begin = ThreadCpuMilliseconds();
    stage.Frame();
    const double took = ThreadCpuMilliseconds() - begin;
    for (int i = 0; i < kCountdowns; ++i) {
        const auto item = slots[i]->GetItem();
        const auto machine = item ? item->GetComponent<RechargeableSource>() : nullptr;
        if (!machine || machine->spawnCountRemaining < machine->spawnCount / 3) {
            throw std::runtime_error(fmt::format("the countdown of the machine in slot {} did not end", i));
        }
    }
    report.Under("Eight hours caught up in one frame, ten countdowns", took, 100, "ms");
}

/// Presses the continue button of the panel that a new install opens on.
void CloseHowToPlay(Stage& stage) {
    const Ref<HowToPlay> panel = Engine::SceneManager::Get().FindFirst<HowToPlay>();
    if (!panel) throw std::runtime_error("a new install shows no how-to-play panel");
    const auto buttons = panel->Node().GetComponentsInChildren<Engine::Button>();
    if (buttons.empty()) throw std::runtime_error("the how-to-play panel has no button");
    const Engine::Vec2 at(buttons.front()->GetTransform().Position());
    Engine::Input::Post(Engine::PointerPressed{at, Engine::PointerButton::Primary});
    stage.Frame();
    Engine::Input::Post(Engine::PointerReleased{at, Engine::PointerButton::Primary});
    stage.Play(1);
}

}  // namespace

void MeasureBoard(Report& report) {
    Stage stage;
    stage.Play(kWarmUpSeconds);
    CloseHowToPlay(stage);
    const std::vector<Ref<BoardSlot>>& slots = Board::Slots();
    if (slots.empty()) throw std::runtime_error("the game has no board");
    // The first merge also ends the new player's hint, which keeps the finger off all but the pair.
    MeasureMerge(report, stage, slots);
    MeasureFullBoard(report, stage, slots);

    // Ready orders would point at their cards and keep the finger off the board.
    Serialization::SerializationContext::Default().SetBool(Orders::OrderCards::kTutorialShownKey, true);
    const std::vector<Ref<ItemTemplate>> wanted = WantedItems();
    MeasureMerge(report, stage, slots, wanted);
    MeasureFullBoard(report, stage, slots, wanted);
    if (Orders::OrderManager::Instance()->CompletedOrders().size() != kCheckedOrders) {
        throw std::runtime_error("not every order was ready on the full board");
    }
    MeasureCatchUp(report, stage, slots);
}

}  // namespace Bench
