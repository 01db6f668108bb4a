/*
 * Checks what a scene controller switches when its scene is shown or hidden. The fixture wires one
 * controller to a canvas, a child node, a component and an activation object, then loads the scene
 * alone or after another one. The tests compare the state of these four together, after loading
 * and after direct calls.
 */
#include "shell/ShellTest.h"
#include "shell/navigation/SceneController.h"

namespace SceneManagement {
namespace {

// Starts lit, so a scene that stays shown passes even without a call to OnActivated, while a
// hidden one needs OnDeactivated.
class Lamp final : public SceneBehaviour, public ISceneActivationObject {
public:
    void OnActivated() override { isLit = true; }
    void OnDeactivated() override { isLit = false; }

    bool isLit = true;
};

class SceneControllerTest : public Testing::ShellTest<Lamp> {
protected:
    // The other scene is added first, so that Screen already has company when it loads.
    void Load(bool dontDisable, bool hasCompany) {
        Relaunch();
        if (hasCompany) AddScene("[]", "Other");
        AddScene(fmt::format(R"(
- name: Screen
  components:
    - Canvas
    - CanvasGroup
    - Lamp
    - SceneController: {{m_DestroyWhenAdditive: [./Alone], m_CanvasGroups: [.], m_Canvases: [.], m_SceneNodes: [./World],
                        m_Components: [.:Lamp], m_ActivationObjects: [.], dontDisable: {}}}
  children: [name: Alone, name: World]
)",
                             dontDisable));
        Step(3);
    }

    // The four parts must agree; a controller that missed one of its lists fails here.
    static void ExpectShown(bool shown) {
        EXPECT_EQ(Get<Canvas>("Screen").Enabled(), shown);
        EXPECT_EQ(Node("Screen/World").ActiveSelf(), shown);
        EXPECT_EQ(Get<Lamp>("Screen").Enabled(), shown);
        EXPECT_EQ(Get<Lamp>("Screen").isLit, shown);
    }
};

TEST_F(SceneControllerTest, ASceneStartsHiddenOnlyAmongOthersAndComesBackAtOnce) {
    // The case that ends up hidden has to come last, because the call after the loop brings that
    // very scene back. The node Alone is destroyed exactly when the scene gets hidden at the
    // start.
    for (const auto& [dontDisable, hasCompany] : {std::pair(false, false), {true, true}, {false, true}}) {
        SCOPED_TRACE(fmt::format("dontDisable {}, hasCompany {}", dontDisable, hasCompany));
        Load(dontDisable, hasCompany);
        const bool stays = dontDisable || !hasCompany;
        ExpectShown(stays);
        EXPECT_EQ(static_cast<bool>(Node("Screen").Find("Alone")), stays);
    }

    // No step follows, so the scene must be back by the time the call returns.
    Get<SceneController>("Screen").SetActiveState(true, true);
    ExpectShown(true);
}

// The scene is already shown when both calls arrive. Playing a second gives anything the first
// call may have started the time to do its harm.
TEST_F(SceneControllerTest, TheLastOfTwoCallsInAFrameHolds) {
    Load(false, false);
    Get<SceneController>("Screen").SetActiveState(false, true);
    Get<SceneController>("Screen").SetActiveState(true, true);
    Play(1);
    ExpectShown(true);
}

}  // namespace
}  // namespace SceneManagement
