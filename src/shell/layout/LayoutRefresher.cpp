/*
 * Has a layout group rebuilt by switching it off and on, at once and twice more.
 */
#include "shell/layout/LayoutRefresher.h"

#include "engine/content/TypeInfo.h"
#include "framework/helpers/OwnComponent.h"
#include "framework/steps/Conditional.h"

namespace UI {

void LayoutRefresher::Describe(TypeInfo<LayoutRefresher>& type) {
    type.Field("LayoutGroup", &LayoutRefresher::m_LayoutGroup);
    type.Operation("Refresh", &LayoutRefresher::Refresh);
}

void LayoutRefresher::Refresh() {
    constexpr int kFramesBetween = 2;
    const Action restart = Bind<&LayoutRefresher::Restart>(this);
    Restart();
    // The sequence is not kept, so a second call adds its restarts to those still due.
    Conditional::WaitFrames(kFramesBetween).Do(restart).ThenWaitFrames(kFramesBetween).Do(restart);
}

void LayoutRefresher::OnValidate() {
    DefaultToOwnComponent(m_LayoutGroup, Node());
}

void LayoutRefresher::Restart() {
    // Afterwards the group is on, even if it was off before.
    m_LayoutGroup->SetEnabled(false);
    m_LayoutGroup->SetEnabled(true);
}

}  // namespace UI
