/*
 * Passes a show or hide on to a list of animations, an optional canvas and, if switched on,
 * further groups, which do the same in turn. Because the calls recurse through the groups,
 * OnValidate rejects a group that can reach itself.
 */
#include "framework/interface/UIAnimGroup.h"

#include <algorithm>
#include <stdexcept>

namespace OrrinCommon::inline Interface {
namespace {

template <class Members>
void FadeEach(const Members& members, bool show) {
    for (const auto member : members) {
        if (member) member->Fade(show);
    }
}

}  // namespace

void UIAnimGroup::Describe(TypeInfo<UIAnimGroup>& type) {
    type.Field("onStart", &UIAnimGroup::m_OnStart);
    type.Field("includeChildrenGroups", &UIAnimGroup::m_IncludeChildrenGroups);
    type.Field("animations", &UIAnimGroup::m_Animations);
    type.Field("canvas", &UIAnimGroup::m_Canvas);
    type.Field("childrenGroups", &UIAnimGroup::m_ChildrenGroups);
    type.Field("duration", &UIAnimGroup::m_Duration);
    type.Operation("FadeIn", &UIAnimGroup::FadeIn);
    type.Operation("FadeOut", &UIAnimGroup::FadeOut);
    type.Operation("Fade", &UIAnimGroup::Fade);
}

void UIAnimGroup::FadeIn() {
    if (m_Canvas) m_Canvas->SetEnabled(true);
    FadeEach(m_Animations, true);
    FadeEach(IncludedGroups(), true);
}

void UIAnimGroup::FadeOut() {
    FadeEach(m_Animations, false);
    // The wait takes no account of the members, so m_Duration must cover their longest hide for it
    // to be seen whole, for example 0.35 for animations with the default duration.
    if (Canvas* canvas = m_Canvas.Get()) {
        Conditional::Wait(m_Duration).Do({canvas, [canvas] { canvas->SetEnabled(false); }});
    }
    FadeEach(IncludedGroups(), false);
}

void UIAnimGroup::OnValidate() {
    std::vector<const UIAnimGroup*> reached{this};
    // The list grows while it is walked, hence the index. If B and C both include D, D is added
    // once, and that check also ends the walk when other groups form a ring.
    for (size_t i = 0; i < reached.size(); ++i) {
        for (const Ref<UIAnimGroup> group : reached[i]->IncludedGroups()) {
            if (group.Get() == this) throw std::invalid_argument("the group includes itself");
            if (group && std::ranges::count(reached, group.Get()) == 0) reached.push_back(group.Get());
        }
    }
}

void UIAnimGroup::OnEnable() {
    if (m_OnStart) FadeIn();
}

std::span<const Ref<UIAnimGroup>> UIAnimGroup::IncludedGroups() const {
    if (!m_IncludeChildrenGroups) return {};
    return m_ChildrenGroups;
}

}  // namespace OrrinCommon::inline Interface
