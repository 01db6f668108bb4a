#include <cstdint>
#include <functional>
#include <stdexcept>

#include "Measure.h"
#include "Report.h"
#include "Sections.h"
#include "Stage.h"
#include "engine/scene/SceneNode.h"
#include "framework/animation/Animation.h"
#include "framework/steps/Conditional.h"
#include "framework/variables/VariableKinds.h"

namespace Bench {
namespace {

using namespace OrrinCommon;

constexpr int kFrames = 600;

/// Counts the calls that it gets, so that work which never ran cannot pass for work that allocates nothing.
class Witness : public SceneBehaviour {
public:
    template <class... Value>
    void Hear(Value... /*value*/) {
        ++m_Calls;
    }

    /// What an observer does whose handler switches it off and on again.
    void HearAndListenAgain(int32_t count) {
        Hear(count);
        GameEventOf<int32_t>& changes = Var::Get<IntVariable>("Gold")->OnModified();
        changes.RemoveListener(Bind<&Witness::HearAndListenAgain>(this));
        changes.AddListener(Bind<&Witness::HearAndListenAgain>(this));
    }

    int Calls() const { return m_Calls; }

private:
    int m_Calls = 0;
};

/// Plays the same frames twice and counts the second time, when every pool and buffer has reached its size.
int64_t SteadyAllocations(const std::function<void(Witness&)>& setUp, const std::function<void(Witness&)>& eachFrame) {
    Stage stage("till");
    stage.Frame();
    auto& witness = SceneNode::Create("Witness").AddComponent<Witness>();
    if (setUp) setUp(witness);

    const auto play = [&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            if (eachFrame) eachFrame(witness);
            stage.Frame();
        }
    };
    play();
    const int64_t allocations = Allocations(play);
    if (witness.Calls() < kFrames) throw std::logic_error("The work to be measured did not run");
    return allocations;
}

void StartStep(Witness& witness) {
    constexpr float kWait = 0.25F;
    Conditional::Wait(kWait).Do({&witness, [&witness] { witness.Hear(); }});
}

void StartAnimation(Witness& witness) {
    AnimationModule::Animate<float>(Bind<&Witness::Hear<float>>(&witness))->To(1).PingPong(true).Start();
}

void ListenToGold(Witness& witness) {
    // So much that the labels keep their length.
    constexpr int32_t kFortune = 1'000'000;
    const Ref<IntVariable> gold = Var::Get<IntVariable>("Gold");
    gold->SetValue(kFortune);
    gold->OnModified().AddListener(Bind<&Witness::HearAndListenAgain>(&witness));
}

void RaiseGold(Witness& /*witness*/) {
    Var::Get<IntVariable>("Gold")->Add(1);
}

}  // namespace

void MeasureFramework(Report& report) {
    report.AtMost("600 timed steps, start to finish: allocations", SteadyAllocations({}, StartStep), 0);
    report.AtMost("600 frames of an animation: allocations", SteadyAllocations(StartAnimation, {}), 0);
    report.AtMost("600 change events, shown in labels: allocations", SteadyAllocations(ListenToGold, RaiseGold), 0);
}

}  // namespace Bench
