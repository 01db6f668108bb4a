#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/content/TypeInfo.h"
#include "engine/core/Callback.h"
#include "engine/scene/SceneBehaviour.h"
#include "framework/FrameworkTypes.h"
#include "framework/events/GameEventOf.h"
#include "support/GestureTest.h"

namespace OrrinCommon {

/// A running engine that knows the framework's classes and those that the test adds.
template <class... Classes>
class FrameworkTest : public Testing::GestureTest {
protected:
    FrameworkTest()
        : GestureTest([](TypeRegistry& types) {
              RegisterFrameworkTypes(types);
              types.Add<Classes...>();
          }) {}
};

/// A closure of a test as a callback. It needs no owner, since no frame is played once the test has ended.
template <class Function>
auto Unowned(Function function) {
    return []<class Signature>(std::function<Signature> closure) {
        return Callback<Signature>(Owner::None(), std::move(closure));
    }(std::function(std::move(function)));
}

/// A handler that keeps what it hears, and then does what the test wants.
template <class T>
class Recorder {
public:
    Delegate<void(Passed<T>)> Handler() { return Bind<&Recorder::Hear>(this, m_Life); }

    std::vector<T> heard;
    std::function<void()> reaction;

private:
    void Hear(Passed<T> value) {
        heard.push_back(value);
        if (reaction) reaction();
    }

    std::shared_ptr<int> m_Life = std::make_shared<int>();
};

}  // namespace OrrinCommon
