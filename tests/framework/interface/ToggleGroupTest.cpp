/*
 * Taps three toggles of one group and checks after each tap that exactly the tapped one is on, and
 * at the end that the one that started on was switched off without telling its listener.
 */
#include <string>

#include "engine/ui/Toggle.h"
#include "framework/FrameworkTest.h"

namespace OrrinCommon {
namespace {

using ToggleGroupTest = FrameworkTest<>;

TEST_F(ToggleGroupTest, ExactlyOneStaysOnAndTheOthersGiveWaySilently) {
    AddScene(R"(
- name: Ui
  components: [InputDispatcher: {}, Canvas: {}, GraphicRaycaster: {}, ToggleGroup: {toggles: ./*}]
  children:
    - {name: A, rect: {anchor: left, size: 100}, components: [Image: {}, Toggle: {isOn: true}]}
    - {name: B, rect: {size: 100}, components: [Image: {}, Toggle: {}]}
    - {name: C, rect: {anchor: right, size: 100}, components: [Image: {}, Toggle: {}]}
)");
    Recorder<bool> first;
    Get<Toggle>("Ui/A").OnValueChanged().AddListener(first.Handler());
    Step();

    // The second tap on B would switch a lone toggle off; in a group it has to stay on.
    for (const std::string tapped : {"B", "B", "C"}) {
        Tap("Ui/" + tapped);
        for (const Ref<Toggle> toggle : Node("Ui").GetComponentsInChildren<Toggle>()) {
            EXPECT_EQ(toggle->IsOn(), toggle->Name() == tapped) << toggle->Name() << " after a tap on " << tapped;
        }
    }
    EXPECT_THAT(first.heard, testing::IsEmpty());
}

}  // namespace
}  // namespace OrrinCommon
