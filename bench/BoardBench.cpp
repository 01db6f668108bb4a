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
#include "board/graphics/BoardContentManager.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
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
/// Frames for the pointer to pass from one slot to the next.
constexpr int kSlideFrames = 6;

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

/// Every slot taken, ten of them by machines counting down, and a coffee held by the finger.
void MeasureFullBoard(Report& report, Stage& stage, const std::vector<Ref<BoardSlot>>& slots) {
    // The machines' hint would keep the finger off every other slot.
    Serialization::SerializationContext::Default().SetBool("source_tutorial_shown", true);
    Clear(slots);
    const Ref<ItemTemplate> bean = Engine::Resources::Load<ItemTemplate>("Items/Coffee/Bean");
    const Ref<ItemTemplate> sack = Engine::Resources::Load<ItemTemplate>("Items/Coffee/Sack");
    for (size_t i = 0; i < slots.size(); ++i) {
        if (static_cast<int>(i) < kCountdowns) {
            ItemManager::CreateItem(slots[i], EmptyMachine());
        } else {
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

    report.Under("Full board, ten countdowns, a drag: a frame at the 99th percentile",
                 CpuMillisecondsAtPercentile(dragFrame, kMeasuredFrames, kPercentile), 1, "ms");
    report.AtMost("Full board, ten countdowns, a drag: draw calls", stage.Frame().DrawCallCount(), 20);
    Engine::Input::Post(Engine::PointerReleased{Engine::Input::PointerPosition(), Engine::PointerButton::Primary});
    stage.Play(1);
}

/// The frame in which a coffee is let go over its twin: the merge, its events and the save of both slots.
void MeasureMerge(Report& report, Stage& stage, const std::vector<Ref<BoardSlot>>& slots) {
    Clear(slots);
    stage.Play(1);
    const Ref<ItemTemplate> bean = Engine::Resources::Load<ItemTemplate>("Items/Coffee/Bean");
    std::vector<double> times;
    for (int i = 0; i < kMerges; ++i) {
        const Ref<BoardSlot> from = slots[10];
        const Ref<BoardSlot> onto = slots[11];
        Clear(slots);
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
    report.Under("A merge, from the drop to the save: the median frame", times[times.size() / 2], 1, "ms");
}

}  // namespace

void MeasureBoard(Report& report) {
    Stage stage;
    stage.Play(kWarmUpSeconds);
    const std::vector<Ref<BoardSlot>>& slots = Board::Slots();
    if (slots.empty()) throw std::runtime_error("the game has no board");
    // The first merge also ends the new player's hint, which keeps the finger off all but the pair.
    MeasureMerge(report, stage, slots);
    MeasureFullBoard(report, stage, slots);
}

}  // namespace Bench
