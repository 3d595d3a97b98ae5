/*
 * Handles the collection of a cube: CollectCube reports the jump distance to the event hub, then
 * starts MoveRoutine, which slides the cube away frame by frame and removes its object.
 */
#include "gameplay/CubeBlock.h"

#include "gameplay/EventManager.h"
#include "gameplay/RaiseIfHeard.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/Registration.h"
#include "platform/render/MeshVisual.h"

DROPSTEP_REFLECT_CLASS(CubeBlock, "CubeBlock", engine::Component) {
    type.Field<&CubeBlock::m_cubeType>("m_cubeType")
        .Field<&CubeBlock::m_jumpDistance>("m_jumpDistance")
        .Method<&CubeBlock::CollectCube>("CollectCube");
}

void CubeBlock::CollectCube(const engine::Ref<engine::Material>& mat) {
    if (EventManager* hub = EventManager::instance.get()) RaiseIfHeard(hub->OnPointsCollectAction, m_jumpDistance);
    // The victory cube has reported its distance by now, but stays solid and in place.
    if (m_cubeType == CubeType::victory) return;
    if (auto collider = Find<engine::Collider>()) collider->SetEnabled(false);
    if (auto renderer = Find<engine::MeshVisual>()) renderer->SetSharedMaterial(mat);
    StartRoutine(MoveRoutine());
}

engine::Routine CubeBlock::MoveRoutine() {
    const engine::Vector3 startPos = Transform().Position();
    const engine::Vector3 endPos = startPos + engine::Vector3{1, 0, 1} * kSlideDistance;
    const float time = kSlideTime;
    float timer = kSlideTime;
    while (true) {
        timer -= engine::Time::FrameTime();
        // With 1.25 of the 5 seconds left the fraction is 0.75, so the cube is 7.5 units along X
        // and Z. The exit test comes later, so the last step reaches endPos.
        Transform().SetPosition(engine::Vector3::Lerp(startPos, endPos, engine::Clamp01(1 - timer / time)));
        co_await engine::NextFrame{};
        if (timer <= 0) break;
    }
    engine::Remove(Owner());
}
