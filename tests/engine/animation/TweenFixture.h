#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/animation/Tweens.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "support/EngineTest.h"

namespace Testing {

/// A node to move, a number to tween, and a trace of the callbacks that have run.
class TweenFixture : public EngineTest {
protected:
    TweenFixture() { AddScene("- name: Box"); }

    static Engine::Transform& Box() { return Node("Box").GetTransform(); }

    /// One frame of this length, even a longer one than the clock lets through.
    void Frame(float seconds) {
        constexpr double kRealSeconds = 0.25;
        Engine::Time::SetTimeScale(seconds / static_cast<float>(kRealSeconds));
        Step(1, kRealSeconds);
    }

    Engine::Tween ValueTo(float end, float duration) {
        return Engine::Tweens::To(end, duration, {m_Nobody, [this] { return m_Value; }},
                                  {m_Nobody, [this](float value) { m_Value = value; }})
            .SetEase(Engine::Ease::Linear);
    }

    Engine::Action Do(std::function<void()> work) const { return {m_Nobody, std::move(work)}; }
    Engine::Action Note(char letter) {
        return {m_Nobody, [this, letter] { m_Trace += letter; }};
    }

    const Engine::Owner m_Nobody = Engine::Owner::None();
    float m_Value = 0;
    std::string m_Trace;
};

}  // namespace Testing
