#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "framework/animation/AnimationModule.h"
#include "framework/animation/Interpolator.h"
#include "framework/animation/Lerper.h"
#include "framework/events/GameEventOf.h"

namespace OrrinCommon::inline Animations {

/// The timing of a value animation, whatever its value is. It is owned by `shared_ptr`.
class Animation : public std::enable_shared_from_this<Animation> {
public:
    /// The most that one frame advances it, so that a stall slows an animation down instead of making it jump.
    static constexpr float kMaxTimeStep = 1.0F / 30;

    virtual ~Animation() = default;

    /// Whether the end value has been written. The completion callback follows a frame later.
    bool IsDone() const { return m_IsDone; }

    /// Leaves the value where it is, and does not run the completion callback.
    void Stop() const { AnimationModule::RemoveAnimation(*this); }
    /// Rewinds, without starting, stopping or writing anything.
    void Reset();

protected:
    struct Threshold {
        float progress;
        Action action;
    };

    /// Writes the value that lies this far from the start to the end. False when the setter's owner is gone.
    virtual bool Write(float t) = 0;
    virtual void SwapEnds() = 0;

    float m_Duration = 1;
    float m_Delay = 0;
    bool m_PingPong = false;
    bool m_Loop = false;
    bool m_UnscaledTime = false;
    Interpolator m_Interpolator = Interpolator::Linear();
    std::vector<Threshold> m_Thresholds;
    Action m_OnCompleted;

private:
    friend class AnimationModule;

    /// False when there is nothing left to write to.
    bool Update();
    float Progress() const;
    void PassThresholds(float progress);

    float m_Time = 0;
    bool m_IsDone = false;
};

/// Takes a value from one end to the other and hands each step to a setter:
///
///     m_Fade = AnimationModule::Animate<float>(Bind<&Lamp::SetGlow>(this))->From(0).To(1).For(0.3F).Start();
template <class T>
class AnimationOf final : public Animation {
public:
    using Setter = Callback<void(Passed<T>)>;

    /// Throws `std::out_of_range` for a T that has no lerper.
    explicit AnimationOf(Setter setter)
        : m_Lerper(dynamic_cast<const LerperOf<T>&>(*AnimationModule::Lerpers().at(typeid(T)))) {
        Set(std::move(setter));
    }

    AnimationOf& From(const T& value) { return Assign(m_From, value); }
    AnimationOf& To(const T& value) { return Assign(m_To, value); }
    AnimationOf& For(float seconds) { return Assign(m_Duration, seconds); }
    AnimationOf& With(Interpolator interpolator) { return Assign(m_Interpolator, std::move(interpolator)); }
    /// It is waited again before every loop and every way back.
    AnimationOf& Delay(float seconds) { return Assign(m_Delay, seconds); }
    /// Runs back and forth until it is stopped. This wins over `Loop`.
    AnimationOf& PingPong(bool pingPong) { return Assign(m_PingPong, pingPong); }
    AnimationOf& Loop(bool loop) { return Assign(m_Loop, loop); }
    AnimationOf& UnscaledTime(bool unscaled) { return Assign(m_UnscaledTime, unscaled); }
    AnimationOf& Set(Setter setter) { return Assign(m_Setter, std::make_shared<const Setter>(std::move(setter))); }
    AnimationOf& OnCompleted(Action action) { return Assign(m_OnCompleted, std::move(action)); }

    /// Runs `action` once, when the progress before easing has reached this fraction.
    AnimationOf& OnPercentCompleted(float progress, Action action) {
        m_Thresholds.push_back({Clamp01(progress), std::move(action)});
        return *this;
    }

    /// Writes the start value at once and lists the animation. It goes on from where it was unless it is `Reset`.
    std::shared_ptr<AnimationOf> Start() {
        auto self = std::static_pointer_cast<AnimationOf>(shared_from_this());
        Hand(m_From);
        AnimationModule::AddAnimation(self);
        return self;
    }

private:
    template <class Member, class Value>
    AnimationOf& Assign(Member& member, Value&& value) {
        member = std::forward<Value>(value);
        return *this;
    }

    bool Hand(T value) const {
        const std::shared_ptr<const Setter> setter = m_Setter;
        return (*setter)(value);
    }

    bool Write(float t) override { return Hand(m_Lerper.Lerp(m_From, m_To, t)); }
    void SwapEnds() override { std::swap(m_From, m_To); }

    const LerperOf<T>& m_Lerper;
    /// Shared, so that a setter which replaces itself can finish its call.
    std::shared_ptr<const Setter> m_Setter;
    T m_From{};
    T m_To{};
};

}  // namespace OrrinCommon::inline Animations
