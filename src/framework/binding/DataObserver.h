#pragma once

#include <utility>

#include "engine/content/BindableEvent.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneBehaviour.h"
#include "framework/binding/DelayQueue.h"
#include "framework/variables/Reference.h"

namespace OrrinCommon::inline Binding {

/// Watches a variable of the class `Kind` and passes each of its changes on to whatever content has wired to
/// `onModified`. It listens from its start on, while it is enabled, and catches up whenever it is enabled again.
template <class Kind>
class DataObserver : public SceneBehaviour {
public:
    using Value = typename Kind::Held;

    static void Describe(TypeInfo<DataObserver>& type) {
        type.Field("onStart", &DataObserver::m_OnStart);
        type.Field("data", &DataObserver::m_Data);
        type.Field("onModified", &DataObserver::m_OnModified);
        type.Field("delay", &DataObserver::m_Delay);
        type.Operation("SetDelay", &DataObserver::SetDelay);
        type.Operation("OnDataModified", &DataObserver::OnDataModified);
        type.Operation("OnDataModifiedNoDelay", &DataObserver::OnDataModifiedNoDelay);
    }

    /// Another variable is taken up at the start, or when the observer is next enabled.
    ReferenceOf<Value, Kind>& Data() { return m_Data; }
    BindableEvent<Value>& OnModified() { return m_OnModified; }

    /// Seconds of game time from a change to its emission. Unless it is positive, that is at once.
    float Delay() const { return m_Delay; }
    void SetDelay(float seconds) { m_Delay = seconds; }

    /// Emits a value, now or after the delay. Delayed values outlast a time of being disabled.
    virtual void OnDataModified(Passed<Value> value) {
        if (m_Delay > 0) return m_Delayed.Push(value, Time::Now() + m_Delay);
        m_OnModified.Invoke(value);
    }

    virtual void OnDataModifiedNoDelay(Passed<Value> value) {
        const ScopeExit restore([this, delay = std::exchange(m_Delay, kNoDelay)] { m_Delay = delay; });
        OnDataModified(value);
    }

    void OnValidate() override {
        if (m_Data.GetType() != Reference::Type::Constant) return;
        Log::Message("Observed data can not be 'Constant', switching to 'Global'");
        m_Data.SetType(Reference::Type::GlobalVariable);
    }

protected:
    void OnStart() override {
        Variable::EnsureInitialized();
        m_IsInitialized = true;
        if (!Subscribe()) return;
        if (m_OnStart) OnDataModifiedNoDelay(m_Data.Value());
        if (m_Delay > 0) m_Delayed.Reserve();
    }

    void OnEnable() override {
        if (m_IsInitialized && Subscribe()) OnDataModifiedNoDelay(m_Data.Value());
    }

    void OnDisable() override {
        if (m_Observed) m_Observed->OnModified().RemoveListener(Bind<&DataObserver::OnDataModified>(this));
    }

private:
    static constexpr float kNoDelay = -1;

    void OnUpdate() override {
        while (const Value* value = m_Delayed.PopDue(Time::Now())) m_OnModified.Invoke(*value);
    }

    /// False when the reference yields no variable.
    bool Subscribe() {
        m_Observed = m_Data.GetVariable();
        if (m_Observed) m_Observed->OnModified().AddListener(Bind<&DataObserver::OnDataModified>(this));
        return static_cast<bool>(m_Observed);
    }

    /// Whether the value that the variable has at the start is emitted.
    bool m_OnStart = true;
    ReferenceOf<Value, Kind> m_Data{Reference::Type::GlobalVariable};
    BindableEvent<Value> m_OnModified;
    float m_Delay = kNoDelay;

    bool m_IsInitialized = false;
    /// Remembered, because the behaviour that holds a member variable may be gone by the time of unsubscribing.
    Ref<Kind> m_Observed;
    DelayQueue<Value> m_Delayed;
};

}  // namespace OrrinCommon::inline Binding
