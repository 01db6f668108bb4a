/*
 * Times a frame with many moving graphics and counts the allocations of idle frames, handing both
 * figures to the report. Each measurement opens its own Stage on a named scene and plays it for
 * the warm-up first, so that the cost of opening stays out of the figure. The two run one after
 * the other, and the first stage is gone before the second is made.
 */
#include <cmath>
#include <vector>

#include "Measure.h"
#include "Report.h"
#include "Sections.h"
#include "Stage.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"

namespace Bench {
namespace {

using namespace Engine;

/// Long enough for the scene to open and for every buffer to reach its size.
constexpr double kWarmUpSeconds = 2;

void MeasureCrowd(Report& report) {
    constexpr float kSpread = 400;
    constexpr float kSway = 60;

    struct Mover {
        Ref<Transform> transform;
        Vec2 home;
    };

    Stage stage("crowd");
    stage.Play(kWarmUpSeconds);
    std::vector<Mover> movers;
    for (const Ref<Graphic> graphic : SceneManager::Get().FindAll<Graphic>()) {
        movers.push_back(
            {graphic->GetTransform(), {Random::Range(-kSpread, kSpread), Random::Range(-kSpread, kSpread)}});
    }

    const double milliseconds = CpuMilliseconds([&] {
        // All movers share this offset, a point on a circle of radius 60, so with homes within 400
        // none goes beyond 460 on either axis.
        const Vec2 sway = Vec2(std::cos(Time::Now()), std::sin(Time::Now())) * kSway;
        for (const Mover& mover : movers) mover.transform->SetAnchoredPosition(mover.home + sway);
        stage.Frame();
    });
    report.Under("1,000 moving sprites and 50 labels: a frame", milliseconds, 0.5, "ms");
    report.AtMost("1,000 moving sprites and 50 labels: draw calls", stage.Frame().DrawCallCount(), 10);
}

void MeasureIdleFrames(Report& report) {
    constexpr double kIdleSeconds = 10;

    Stage stage("gallery");
    stage.Play(kWarmUpSeconds);
    // Ten seconds are the 600 frames of the label at 60 frames a second.
    report.AtMost("Every widget, 600 idle frames: allocations", Allocations([&] { stage.Play(kIdleSeconds); }), 0);
}

}  // namespace

void MeasureEngine(Report& report) {
    MeasureCrowd(report);
    MeasureIdleFrames(report);
}

}  // namespace Bench
