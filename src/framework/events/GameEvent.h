#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/content/Asset.h"
#include "framework/events/HandlerList.h"

namespace OrrinCommon::inline GameEvents {

class GameEventModule;
template <class... Values>
class GameEventAdapter;

/// The base of the typed views of an event asset.
class GameEventAdapterBase {
public:
    virtual ~GameEventAdapterBase() = default;
};

/// A named event that content can refer to, with a payload of any type or none. Its handlers run latest-added first.
class GameEvent final : public DataAsset {
public:
    using Handler = Delegate<void(const std::any&)>;

    static void Describe(TypeInfo<GameEvent>& type);

    static Ref<GameEventModule> I();
    static GameEvent& GetOrCreate(std::string_view eventName);

    /// Does nothing for a handler that is already listening.
    void AddListener(Handler handler) { m_Listeners.Add(std::move(handler)); }
    void RemoveListener(const Handler& handler) { m_Listeners.Remove(handler); }
    /// Also ends a raise that is under way.
    void ClearListeners() { m_Listeners.Clear(); }

    /// Says how many handlers returned normally.
    int Invoke(const std::any& args);
    void Invoke() { Invoke(std::any()); }
    void InvokeInt(int value) { Invoke(value); }
    void InvokeFloat(float value) { Invoke(value); }
    void InvokeBool(bool value) { Invoke(value); }
    void InvokeString(const std::string& value) { Invoke(value); }

    /// The event's one adapter, from GameEventAdapter.h. Asking for other types than the first time throws.
    template <class... Values>
    GameEventAdapter<Values...>& GetAdapter() {
        using Adapter = GameEventAdapter<Values...>;
        if (!m_Adapter) m_Adapter = std::make_unique<Adapter>(*this);
        RequireAdapter(typeid(Adapter));
        return static_cast<Adapter&>(*m_Adapter);
    }

private:
    void RequireAdapter(const std::type_info& wanted) const;

    HandlerList<const std::any&> m_Listeners;
    std::unique_ptr<GameEventAdapterBase> m_Adapter;
};

}  // namespace OrrinCommon::inline GameEvents
