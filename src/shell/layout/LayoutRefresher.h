#pragma once

#include "engine/layout/LayoutGroup.h"
#include "events/Namespaces.h"

namespace UI {

/// Lets an event of a scene have a layout group rebuilt, also for content that takes a few frames to arrive.
class LayoutRefresher final : public SceneBehaviour {
public:
    static void Describe(TypeInfo<LayoutRefresher>& type);

    /// Switches the group off and on now, two frames later, and two frames after that.
    void Refresh();

private:
    void OnValidate() override;
    void Restart();

    Ref<LayoutGroup> m_LayoutGroup;
};

}  // namespace UI
