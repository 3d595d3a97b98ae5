/*
 * Implements three small components that show routines, per-frame movement and delayed calls. The
 * registration blocks list the fields and the method that are known by name, and the engine's
 * callbacks drive the rest, with results reported through the log.
 */
#include "apps/dropstep/example/ExampleComponents.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/reflect/Registration.h"
#include "platform/serialize/Instantiate.h"

namespace example {

DROPSTEP_REFLECT_CLASS(Spawner, "Example.Spawner", engine::Component) {
    type.Authored<&Spawner::m_template>("m_template")
        .Authored<&Spawner::m_count>("m_count")
        .Authored<&Spawner::m_interval>("m_interval");
}

DROPSTEP_REFLECT_CLASS(Mover, "Example.Mover", engine::Component) { type.Authored<&Mover::m_velocity>("m_velocity"); }

DROPSTEP_REFLECT_CLASS(Watcher, "Example.Watcher", engine::Component) {
    // "Farewell" is registered under the same string that OnFirstFrame passes to CallLater; the
    // compiler does not check that they match, so rename both together.
    type.Authored<&Watcher::m_watched>("m_watched")
        .Authored<&Watcher::m_farewellDelay>("m_farewellDelay")
        .Method<&Watcher::Farewell>("Farewell");
}

void Spawner::OnFirstFrame() { StartRoutine(SpawnAll()); }

engine::Routine Spawner::SpawnAll() {
    // With the defaults, copies 1 to 3 are placed at x = 1, 2 and 3, starting 0.5 s of game time
    // apart. A failed instantiation is logged as "nothing" and the loop goes on.
    for (int i = 1; i <= m_count; ++i) {
        const engine::Vector3 position{static_cast<float>(i), 0, 0};
        auto spawned = engine::Instantiate(m_template, OwnerRef(), position, engine::Quaternion::Identity());
        if (spawned) spawned->SetName(spawned->Name() + " " + std::to_string(i));
        engine::Log::Info("Spawned " + (spawned ? spawned->Name() : std::string("nothing")) + " at " +
                          std::to_string(engine::Time::GameTime()) + " s");
        co_await engine::GameSeconds{m_interval};
    }
}

// Scaling by the frame time makes the speed independent of the frame rate.
void Mover::OnFrame() { Transform().Translate(m_velocity * engine::Time::FrameTime(), engine::Space::World); }

void Mover::OnRemove() {
    const engine::Vector3 p = Transform().Position();
    char text[128];
    std::snprintf(text, sizeof text, "%s stopped at (%.2f, %.2f, %.2f)", Name().c_str(), p.x, p.y, p.z);
    engine::Log::Info(text);
}

void Watcher::OnFirstFrame() {
    engine::Log::Info("Watcher sees " + (m_watched ? m_watched->Name() : std::string("nothing")));
    CallLater("Farewell", m_farewellDelay);
}

void Watcher::Farewell() { engine::Log::Info("Watcher says farewell"); }

}  // namespace example
