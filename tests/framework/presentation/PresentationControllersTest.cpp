/*
 * Checks components that pass presentation calls on to audio, animators and particle systems. For
 * animators, a Tally component on the same node is the far end: the animator calls it by name, and
 * it writes what it hears as strings, so one list shows both order and content. The fader and the
 * particle group are read directly from the components they drive. Parameter assets are written as
 * content before a scene refers to them.
 */
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/content/BindableEvent.h"
#include "engine/content/Resources.h"
#include "framework/FrameworkTest.h"
#include "framework/presentation/AnimatorParameterController.h"
#include "framework/presentation/AnimatorParameterHash.h"
#include "framework/presentation/AudioSourceFader.h"
#include "framework/presentation/ParticleSystemController.h"

namespace OrrinCommon {
namespace {

using testing::ElementsAre;

/// Keeps what an animator passes on, and gives content an event to call the controller from.
struct Tally : SceneBehaviour {
    // Registers the members under the names by which the scene text refers to them, as in
    // Tally.Trip.
    static void Describe(TypeInfo<Tally>& type) {
        type.Field("onPoke", &Tally::onPoke);
        type.Operation("Trip", &Tally::Trip);
        type.Operation("Hear", &Tally::Hear);
        type.Operation("HearFloat", &Tally::HearFloat);
    }

    void Trip() { heard.emplace_back("trip"); }
    void Hear(bool value) { heard.emplace_back(value ? "on" : "off"); }
    // The cast to int keeps the recorded text short: 3.0 is heard as "3", not "3.000000".
    void HearFloat(float value) { heard.push_back(std::to_string(static_cast<int>(value))); }

    BindableEvent<> onPoke;
    std::vector<std::string> heard;
};

// Writes the assets in the constructor, so every test can load them. Open and Lit have only a name
// to make a hash from, while Stored has only a hash.
class PresentationControllersTest : public FrameworkTest<Tally> {
protected:
    PresentationControllersTest() {
        WriteContent("data/Parameters/Open.yaml", "AnimatorParameterHash: {editorValue: Open}");
        WriteContent("data/Parameters/Lit.yaml", "AnimatorParameterHash: {editorValue: Lit}");
        WriteContent("data/Parameters/Stored.yaml", "AnimatorParameterHash: {animatorHash: 42}");
    }

    static Ref<AnimatorParameterHash> Parameter(const std::string& name) {
        return Resources::Load<AnimatorParameterHash>("Parameters/" + name);
    }

    static void AddDoor() {
        // Open is both a trigger and a float here, so one parameter asset serves both, and the
        // kind of call decides which handler runs.
        AddScene(R"(
- name: Door
  components:
    - Tally: {onPoke: {call: AnimatorParameterController.SetTrigger, with: Parameters/Open}}
    - Animator:
        triggers: {Open: {call: Tally.Trip}}
        bools: {Lit: {call: Tally.Hear}}
        floats: {Open: {call: Tally.HearFloat}}
    - AnimatorParameterController: {animator: .}
)");
    }
};

TEST_F(PresentationControllersTest, AFaderClosesItsShareOfTheGapEachFrameAndSilencesTheSourceAtNothing) {
    AddScene("- {name: Radio, components: [AudioSource: {volume: 0.9}, AudioSourceFader: {}]}");
    auto& fader = Get<AudioSourceFader>("Radio");
    auto& source = Get<AudioSource>("Radio");
    Step();
    // With nothing to fade, the fader switches itself off after its first frame; Fade and
    // SetVolume wake it again.
    EXPECT_FALSE(fader.Enabled());
    EXPECT_FLOAT_EQ(fader.Volume(), 0.9F);

    fader.Fade(false);
    EXPECT_TRUE(fader.Enabled());
    Step();
    // Each frame takes away a third of what is left: 0.9, 0.6, 0.4.
    EXPECT_NEAR(source.Volume(), 0.6, 1e-5);
    Step();
    EXPECT_NEAR(source.Volume(), 0.4, 1e-5);
    Play(1);
    // Shrinking by thirds alone would leave a tiny rest after a second, so an exact 0 shows that
    // the fader snaps to its target. Only then is the source switched off.
    EXPECT_EQ(source.Volume(), 0);
    EXPECT_FALSE(fader.Enabled());
    EXPECT_FALSE(source.Enabled());

    fader.SetVolume(0.5F);
    EXPECT_TRUE(source.Enabled());
    Play(1);
    EXPECT_EQ(source.Volume(), 0.5F);
    EXPECT_FALSE(fader.Enabled());
    EXPECT_TRUE(source.Enabled());

    // A fade in aims at full volume, not at the 0.9 the source was authored with.
    fader.Fade(true);
    Play(1);
    EXPECT_EQ(source.Volume(), 1);
}

TEST_F(PresentationControllersTest, AParameterTakesItsHashFromItsNameOrKeepsTheOneItWasGiven) {
    EXPECT_EQ(Parameter("Open")->Hash(), Animator::StringToHash("Open"));
    EXPECT_EQ(Parameter("Stored")->Hash(), 42);
    EXPECT_FALSE(Parameter("Open")->CanBeBoundToPrefsStore());
}

TEST_F(PresentationControllersTest, AParameterPassesABoolOnOnlyWhenItChangesUntilItIsReset) {
    AddDoor();
    auto& animator = Get<Animator>("Door");
    const Ref<AnimatorParameterHash> lit = Parameter("Lit");
    lit->SetBool(animator, true);
    lit->SetBool(animator, true);
    lit->SetBool(animator, false);
    // The asset remembers the last bool it passed on. After the reset the same false goes through
    // again, which gives the second "off"; triggers are not filtered.
    lit->Reset();
    lit->SetBool(animator, false);
    Parameter("Open")->SetTrigger(animator);
    Parameter("Open")->SetTrigger(animator);
    EXPECT_THAT(Get<Tally>("Door").heard, ElementsAre("on", "off", "off", "trip", "trip"));
}

TEST_F(PresentationControllersTest, TheControllerPassesEveryCallOnWithTheParametersHash) {
    AddDoor();
    auto& controller = Get<AnimatorParameterController>("Door");
    auto& tally = Get<Tally>("Door");
    tally.onPoke.Invoke();
    controller.SetBool(Parameter("Lit"), true);
    // The repeated true is heard twice: the controller does not go through the filter that the
    // asset's own SetBool applies.
    controller.SetBool(Parameter("Lit"), true);
    controller.SetFloat(Parameter("Open"), 3);
    EXPECT_THAT(tally.heard, ElementsAre("trip", "on", "on", "3"));
}

// Both systems keep particles for 10 seconds, longer than any test here plays, so a particle count
// is the number emitted so far. Mist is authored with its emission off.
class ParticleGroupTest : public PresentationControllersTest {
protected:
    ParticleGroupTest() {
        AddScene(R"(
- name: Fountain
  components: [ParticleSystemController: {systems: [./Jet, ./Mist]}]
  children:
    - name: Jet
      components: [ParticleSystem: {rateOverTime: 60, startLifetime: 10, maxParticles: 500, startColor: "#00FF00"}]
    - name: Mist
      components: [ParticleSystem: {rateOverTime: 30, startLifetime: 10, emissionEnabled: false}]
)");
    }

    static ParticleSystemController& Controller() { return Get<ParticleSystemController>("Fountain"); }
    static ParticleSystem& Jet() { return Get<ParticleSystem>("Fountain/Jet"); }
    static ParticleSystem& Mist() { return Get<ParticleSystem>("Fountain/Mist"); }
};

TEST_F(ParticleGroupTest, APauseLetsTheLiveParticlesGoOnAndPlayResumesEmission) {
    EXPECT_TRUE(Controller().IsPlaying());
    // The colour is that of Jet, the first system in the list.
    EXPECT_EQ(Controller().GetColor(), (Color{0, 1, 0, 1}));
    Play(1);
    EXPECT_EQ(Jet().ParticleCount(), 60);
    EXPECT_EQ(Mist().ParticleCount(), 0);

    Controller().Pause();
    // A pause stops emission only. The group then reports that it is not playing, although Jet
    // itself still is.
    EXPECT_FALSE(Controller().IsPlaying());
    Play(1);
    EXPECT_TRUE(Jet().IsPlaying());
    EXPECT_EQ(Jet().ParticleCount(), 60);

    Controller().Play();
    EXPECT_TRUE(Controller().IsPlaying());
    Play(1);
    EXPECT_EQ(Jet().ParticleCount(), 120);
    // Play switches emission on for every system, so Mist, silent until now, adds its 30 in a
    // second.
    EXPECT_EQ(Mist().ParticleCount(), 30);

    Controller().Stop();
    // After a stop it is the other way round: the systems stand still and the group still answers
    // true.
    EXPECT_TRUE(Controller().IsPlaying());
    EXPECT_FALSE(Jet().IsPlaying());
    EXPECT_FALSE(Mist().IsPlaying());
    Play(1);
    EXPECT_EQ(Jet().ParticleCount(), 120);
}

TEST_F(ParticleGroupTest, TheEmissionMultiplierScalesTheRatesTakenWhenTheGroupWasCreatedAndPlaysEachSystem) {
    Controller().Stop();
    // A decoy: the multiplier of 5 is replaced, not multiplied, so a second yields 60 * 0.5 = 30
    // particles and not 150.
    Jet().SetRateOverTimeMultiplier(5);
    Controller().SetEmissionMultiplier(0.5F);
    EXPECT_TRUE(Jet().IsPlaying());
    EXPECT_TRUE(Mist().IsPlaying());
    EXPECT_EQ(Jet().RateOverTimeMultiplier(), 0.5F);
    EXPECT_EQ(Jet().RateOverDistanceMultiplier(), 0.5F);
    Play(1);
    EXPECT_EQ(Jet().ParticleCount(), 30);
}

TEST_F(PresentationControllersTest, AnEmptyGroupNeverPlays) {
    AddScene("- {name: Nothing, components: [ParticleSystemController: {}]}");
    EXPECT_FALSE(Get<ParticleSystemController>("Nothing").IsPlaying());
    // The colour is read from the first system, which an empty group does not have.
    EXPECT_THROW(Get<ParticleSystemController>("Nothing").GetColor(), std::out_of_range);
}

}  // namespace
}  // namespace OrrinCommon
