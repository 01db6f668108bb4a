#pragma once

#include <memory>
#include <utility>

#include "engine/animation/AnimationCurve.h"
#include "engine/content/TypeInfo.h"
#include "engine/scene/SceneBehaviour.h"
#include "framework/animation/Animation.h"
#include "framework/steps/Conditional.h"
#include "framework/variables/ReferenceKinds.h"

namespace OrrinCommon::inline Interface {

/// Shows and hides an element with a short animation. `FadeIn` is to show and `FadeOut` to hide, whatever it is that
/// moves. Nothing records which of the two came last.
class UIAnimation : public SceneBehaviour {
public:
    static void Describe(TypeInfo<UIAnimation>& type);

    virtual void FadeIn() = 0;
    virtual void FadeOut() = 0;
    void Fade(bool show) { show ? FadeIn() : FadeOut(); }

protected:
    float Duration() const { return m_Duration; }
    virtual bool RunsInRealTime() const { return m_UseUnscaledTime; }

    /// Runs `show` in this call if the delay is negative, and else in the timed step that it gives.
    Conditional AfterDelay(Action show);

private:
    FloatReference m_Delay{-1.0F};
    float m_Duration = 0.35F;
    bool m_UseUnscaledTime = false;
};

/// A show and hide that moves one T of its element, with one animation at a time. The authoring check of a derived
/// class takes the element and its shown value from the node, unless they are authored.
template <class T>
class UIAnimationOf : public UIAnimation {
public:
    static void Describe(TypeInfo<UIAnimationOf>& type) {
        type.template Extends<UIAnimation>();
        type.Field("curve", &UIAnimationOf::m_Curve);
        type.Field("initiallyVisible", &UIAnimationOf::m_InitiallyVisible);
    }

protected:
    virtual T Hidden() const = 0;
    virtual void Write(const T& value) = 0;

    /// Gives the element its initial look, once. A show or hide begins with this, because a group further up is enabled
    /// before its members are created.
    void Prepare() {
        if (std::exchange(m_IsPrepared, true)) return;
        OnValidate();
        if (!m_InitiallyVisible) Write(Hidden());
    }

    /// Takes the place of the running animation, which then never completes.
    void Animate(const T& from, const T& to, Action onCompleted = {}) {
        if (m_Anim) m_Anim->Stop();
        m_Anim = AnimationModule::Animate<T>(Bind<&UIAnimationOf::Write>(this));
        m_Anim->From(from).To(to).For(Duration()).With(Interpolator(m_Curve)).UnscaledTime(RunsInRealTime());
        m_Anim->OnCompleted(std::move(onCompleted)).Start();
    }

private:
    void OnCreate() override { Prepare(); }

    AnimationCurve m_Curve{Ease::OutQuad};
    bool m_InitiallyVisible = false;

    bool m_IsPrepared = false;
    std::shared_ptr<AnimationOf<T>> m_Anim;
};

}  // namespace OrrinCommon::inline Interface
