#pragma once
// The Java bridge: classes found by their Java names. On the desktop the names resolve to
// native classes registered under them (the player class, the Vesper info class); tests
// replace any class with a double for the lifetime of a ScopedJavaClass.
//
//     const auto player = engine::JavaBridge::FindClass(engine::JavaBridge::PlayerClass);
//     const auto activity = player->GetStatic<engine::JavaObjectRef>("currentActivity");
#include <memory>
#include <string_view>

#include "platform/device/JavaClass.h"
#include "platform/device/JavaObject.h"

namespace engine {

class JavaBridge {
public:
    // The engine's player class: its static "currentActivity" is the running activity.
    static constexpr std::string_view PlayerClass = "dropstep.engine.Player";

    // Raises a JavaError naming the class when no class of that name exists.
    static std::shared_ptr<const JavaClass> FindClass(std::string_view name);
    // Registers a class under its name, replacing any earlier one; gives back the replaced
    // class (none if there was none).
    static std::shared_ptr<const JavaClass> Register(std::shared_ptr<const JavaClass> javaClass);
    static void Unregister(std::string_view name);
};

// Registers a class (a test double) for the guard's lifetime, then puts back what was there.
class ScopedJavaClass {
public:
    explicit ScopedJavaClass(std::shared_ptr<const JavaClass> javaClass);
    ~ScopedJavaClass();
    ScopedJavaClass(const ScopedJavaClass&) = delete;
    ScopedJavaClass& operator=(const ScopedJavaClass&) = delete;

private:
    std::string name_;
    std::shared_ptr<const JavaClass> previous_;
};

}  // namespace engine
