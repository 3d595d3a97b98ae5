#pragma once
// The components of the example scene: a spawner that instantiates a template on a
// routine, a mover, and a watcher holding a reference to another object of the scene.
#include <string>

#include "platform/core/Component.h"
#include "platform/reflect/Math.h"
#include "platform/serialize/ObjectTemplate.h"

namespace example {

// Instantiates `m_template` under its own object every `m_interval` seconds, `m_count` times.
class Spawner : public engine::Component {
    DROPSTEP_OBJECT(Spawner)
public:
    void OnFirstFrame() override;

private:
    engine::Routine SpawnAll();

    engine::Ref<engine::ObjectTemplate> m_template;
    int m_count = 3;
    float m_interval = 0.5f;
};

// Moves its object at a constant velocity and reports where it ends.
class Mover : public engine::Component {
    DROPSTEP_OBJECT(Mover)
public:
    void OnFrame() override;
    void OnRemove() override;

private:
    engine::Vector3 m_velocity{0, 0, 1};
};

// Names the object it watches when the scene starts, and says goodbye by delayed call.
class Watcher : public engine::Component {
    DROPSTEP_OBJECT(Watcher)
public:
    void OnFirstFrame() override;
    void Farewell();

private:
    engine::Ref<engine::SceneObject> m_watched;
    float m_farewellDelay = 2;
};

}  // namespace example
