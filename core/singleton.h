#pragma once
// The base of the managers that other code reaches by type (the colour and
// bending managers, the cameras, the time controller...). The first read of
// Instance finds the one live component of the type in the loaded scenes and
// caches it; nothing is ever created, so a manager missing from its scene
// stays absent and Instance answers an empty Ref with a log line.
//
//     class ColorManager : public Singleton<ColorManager> { ... };
//     if (auto colors = ColorManager::Instance()) colors->ApplyPalette();

#include <cstddef>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace game {

// What every singleton shares whatever its type: whether the application
// has begun to quit. A manager asked for during the quit may already be
// half torn down, so from then on every Instance read answers none.
class SingletonBase : public engine::Behaviour {
public:
    // Set at the quit notification and never cleared while the program runs.
    static inline bool Quitting = false;

    void OnApplicationQuit() override;

    // Tests run many applications in one program; each starts not quitting.
    static void ResetQuittingForTests() { Quitting = false; }

protected:
    // "[Singleton<ColorManager>] " before every line the singletons log.
    static std::string LogPrefix(const std::string& typeName);
    // The unqualified name of a type, as the log lines show it.
    static std::string ShortTypeName(const std::type_info& type);
};

template <class T>
class Singleton : public SingletonBase {
public:
    // Set in the scene's layout: the manager survives scene loads, and a copy
    // of its object brought by a later scene goes at once.
    bool _persistent = false;

    static engine::Ref<T> Instance();

    // The wake routine; a subclass with a wake routine of its own overrides
    // this and then neither the persistence rule nor OnAwake runs for it.
    void Awake() override;

protected:
    virtual void OnAwake() {}

private:
    static engine::Ref<T> Lookup();
    static std::string Name() { return ShortTypeName(typeid(T)); }

    static inline engine::Ref<T> _instance;
};

template <class T>
engine::Ref<T> Singleton<T>::Instance() {
    if (Quitting) {
        engine::Log::Warning(LogPrefix(Name()) + "Instance will not be returned because the application is quitting.");
        return {};
    }
    if (_instance) return _instance;
    _instance = Lookup();
    if (_instance) return _instance;
    engine::Log::Info(LogPrefix(Name()) +
                      "An instance is needed in the scene and no existing instances were found, returning null");
    return {};
}

template <class T>
engine::Ref<T> Singleton<T>::Lookup() {
    const std::vector<T*> found = engine::FindObjectsOfType<T>(false);
    if (found.empty()) return {};
    if (found.size() > 1) {
        engine::Log::Warning(LogPrefix(Name()) + "There should never be more than one Singleton of type " + Name() +
                             " in the scene, but " + std::to_string(found.size()) +
                             " were found. The first instance found will be used, and all others will be destroyed.");
        // The extra components go, not their objects: those carry other things.
        for (size_t i = 1; i < found.size(); ++i) engine::Destroy(*found[i]);
    }
    return engine::Ref<T>(found.front());
}

template <class T>
void Singleton<T>::Awake() {
    if (_persistent) {
        T* self = static_cast<T*>(this);
        if (_instance && _instance.TryGet() != self) {
            // The copy must be gone before anything of it runs. Freeing an
            // object from inside its own wake is not safe, so it is switched
            // off now (none of its components wakes or enables, no lookup sees
            // it) and freed at the end of the frame.
            gameObject().SetActive(false);
            engine::Destroy(gameObject());
            return;
        }
        _instance = Lookup();
        engine::DontDestroyOnLoad(gameObject());
    }
    OnAwake();
}

}  // namespace game
