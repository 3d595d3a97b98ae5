#pragma once
// A cube of a level: what landing on it means and how far the hop that starts on it goes.
// Collected by the ball on landing; every cube but the victory cube then takes the ball's
// colour, stops being solid, slides away and removes itself.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "gameplay/CubeType.h"
#include "platform/core/Component.h"
#include "platform/reflect/Ref.h"
#include "platform/render/Material.h"

class CubeBlock : public engine::Component {
    DROPSTEP_OBJECT(CubeBlock)
public:
    static constexpr float kSlideTime = 5.0f;    // seconds
    static constexpr float kSlideDistance = 10;  // along +X and along +Z

    CubeType m_cubeType = CubeType::simple;
    int m_jumpDistance = 1;

    void CollectCube(const engine::Ref<engine::Material>& mat);

private:
    engine::Routine MoveRoutine();
};
