#pragma once
// Base of components wanted once per concrete type T (T derives from Singleton<T>).
// `Instance()` finds the placed instance in the loaded scenes or creates one on its own
// kept-alive scene object; once any instance of T has been removed it hands out nothing
// for the rest of the process.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <mutex>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/reflect/TypeInfo.h"

template <class T> class Singleton : public engine::Component {
public:
    // Set each time Instance() has resolved an instance on the normal path.
    static inline bool InstanceCreated = false;

    static engine::Ref<T> Instance();

    // Removal of any instance of T: from now on Instance() returns none.
    void OnRemove() final { applicationIsQuitting = true; }

private:
    static const std::string& FullName() { return T::StaticType().FullName(); }
    static engine::Ref<T> CreateInstance();

    static inline engine::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
    static inline bool applicationIsQuitting = false;
};

template <class T> engine::Ref<T> Singleton<T>::Instance() {
    if (applicationIsQuitting) {
        engine::Log::Warning("[Singleton] Instance '" + FullName() +
                             "' already destroyed on application quit. Won't create again - returning null.");
        return nullptr;
    }
    std::lock_guard lock(_lock);
    if (!_instance) {
        _instance = engine::FindFirstInScenes<T>();
        if (engine::FindAllInScenes<T>().size() >= 2) {
            engine::Log::Error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopening the scene might fix it.");
            return _instance;
        }
        if (!_instance)
            _instance = CreateInstance();
        else
            engine::Log::Info("[Singleton] Using instance already created: " + _instance->Owner().Name());
    }
    InstanceCreated = true;
    return _instance;
}

template <class T> engine::Ref<T> Singleton<T>::CreateInstance() {
    auto object = engine::SceneObject::Create();
    auto instance = object->template Add<T>();
    object->SetName("(singleton) " + FullName());
    engine::KeepAlive(*object);
    engine::Log::Info("[Singleton] An instance of " + FullName() + " is needed in the scene, so '" +
                      object->ToString() + "' was created with StayLoaded.");
    return instance;
}
