#pragma once

#include <algorithm>
#include <string>

#include "engine/core/ClassName.h"
#include "engine/core/Graveyard.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneBehaviour.h"
#include "engine/scene/SceneManager.h"
#include "framework/Framework.h"

namespace OrrinCommon::inline Singletons {

/// Finds a behaviour without registering or remembering it.
class SingletonBehaviour {
public:
    /// The first T in the loaded scenes, or else a new one that is kept across scene loads.
    template <class T>
    static T& GetInstance() {
        const Ref<T> found = SceneManager::Get().FindFirst<T>();
        return found ? *found : CreateHolder(FullClassName(typeid(T))).template AddComponent<T>();
    }

private:
    template <class T>
    friend class SingletonBehaviourOf;

    static SceneNode& CreateHolder(const std::string& className) {
        SceneNode& node = SceneNode::Create(className + "_Instance");
        SceneManager::Get().KeepAcrossLoads(node);
        return node;
    }
};

/// The base of a behaviour T of which a run has one. T calls `SetupInstance` first thing in `OnCreate`.
template <class T>
class SingletonBehaviourOf : public SceneBehaviour {
public:
    /// The first call finds the instance or makes it. From then on the answer stands, even once it has been
    /// destroyed, until another T registers.
    static Ref<T> Instance() {
        // Short enough to be inlined where it is asked often, as the event bus is by every send.
        const Registration* registration = Runtime::Find<Registration>();
        if (registration && registration->didCacheInstance) [[likely]] {
            return registration->instance;
        }
        return FirstInstance();
    }

    static bool HasInstance() {
        const Ref<T> instance = Runtime::Get<Registration>().instance;
        return instance && !instance->IsDoomed();
    }

    /// Unless there is an instance, makes one on a node of its own that is kept across scene loads.
    static void CreateSingletonInstance() {
        if (HasInstance()) return;
        SetInstance(SingletonBehaviour::CreateHolder(SimpleClassName(typeid(T))).template AddComponent<T>());
    }

protected:
    static Ref<T> I() { return Instance(); }
    static void SetInstance(Ref<T> instance) { Runtime::Get<Registration>().instance = instance; }

    /// Registers this object. When another was first, this one's whole node is destroyed, the answer is false, and
    /// the caller leaves out the rest of its set-up.
    bool SetupInstance(bool persistOnLoad) {
        const Ref<T> self = static_cast<T*>(this);
        if (HasInstance() && Runtime::Get<Registration>().instance != self) {
            Log::Message("An instance of type {} already exists. Destroying duplicate.", FullClassName(typeid(*this)));
            Destroy(Node());
            return false;
        }
        SetInstance(self);
        m_WasInstance = true;
        if (persistOnLoad) SceneManager::Get().KeepAcrossLoads(Node());
        return true;
    }

private:
    struct Registration {
        Ref<T> instance;
        bool didCacheInstance = false;
    };

    static Ref<T> FirstInstance() {
        auto& registration = Runtime::Get<Registration>();
        LookUp(registration);
        return registration.instance;
    }

    static void LookUp(Registration& registration) {
        if (!HasInstance()) {
            const std::vector<Ref<T>> candidates = SceneManager::Get().FindAll<T>();
            const auto registered = std::ranges::find_if(
                candidates, [](Ref<T> each) { return static_cast<SingletonBehaviourOf&>(*each).m_WasInstance; });
            if (!candidates.empty()) SetInstance(registered != candidates.end() ? *registered : candidates.front());
        }
        if (!HasInstance()) {
            Log::Message("Instance of type {} does not exist, creating new", FullClassName(typeid(T)));
            CreateSingletonInstance();
        }
        registration.didCacheInstance = true;
    }

    bool m_WasInstance = false;
};

}  // namespace OrrinCommon::inline Singletons
