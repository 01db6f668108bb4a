#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/content/TypeInfo.h"
#include "events/EventTypes.h"
#include "events/bus/GlobalEventManager.h"
#include "framework/FrameworkTest.h"

namespace Events {

/// A handler that does what the test wants, for as long as it exists.
template <class T>
class Reaction : public std::enable_shared_from_this<Reaction<T>> {
public:
    explicit Reaction(std::function<void(T&)> react) : m_React(std::move(react)) {}

    EventListener<T> Handler() { return Bind<&Reaction::Hear>(this); }

private:
    void Hear(T& evt) { m_React(evt); }

    std::function<void(T&)> m_React;
};

/// A running engine with the game's variables, default global settings and an empty initial save.
class EventsTest : public Testing::GestureTest {
protected:
    /// `registerMore` adds the classes of the layers above, and of the test.
    explicit EventsTest(const std::function<void(TypeRegistry&)>& registerMore = {})
        : GestureTest([registerMore](TypeRegistry& types) {
              RegisterFrameworkTypes(types);
              RegisterEventTypes(types);
              if (registerMore) registerMore(types);
          }) {
        WriteContent("data/Settings/GlobalSettings.yaml", "GlobalSettings: {}");
        WriteContent("data/Saves/InitialBoard.yaml", "AssetSerializationData: {}");
        std::filesystem::copy(Testing::SourceFolder() / "content/data/Variables.yaml",
                              m_Options.contentFolder / "data");
    }

    /// A handler that lasts as long as the test.
    template <class T>
    EventListener<T> Handler(std::function<void(T&)> react) {
        const auto reaction = std::make_shared<Reaction<T>>(std::move(react));
        m_Reactions.push_back(reaction);
        return reaction->Handler();
    }

    /// Registers one on the bus of this run.
    template <class T>
    EventListener<T> Listen(std::function<void(T&)> react, Priority priority = Priority::Normal,
                            int channel = Channel::kGame) {
        EventListener<T> handler = Handler<T>(std::move(react));
        GEM::AddListener(handler, priority, channel);
        return handler;
    }

private:
    std::vector<std::shared_ptr<void>> m_Reactions;
};

}  // namespace Events
