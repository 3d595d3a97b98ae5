/*
 * Turns a level hierarchy into plain boxes and points, then answers a ray straight down from that
 * copy. Reading fills the map through AddCube and AddCoin, and AddCube also lists each cube under
 * the unit columns its box covers. Probe looks up one column and tests just the cubes listed
 * there, so its cost doesn't grow with the level's length.
 */
#include "gameplay/bot/CourseMap.h"

#include <cmath>

#include "gameplay/Collect_Coins.h"
#include "gameplay/CubeBlock.h"
#include "gameplay/PlayerController.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

CourseMap CourseMap::Read(const engine::SceneObject& level, engine::Vector3 start, engine::LayerMask mask,
                          float probeDistance) {
    CourseMap map(start, probeDistance);
    for (const auto& cube : level.FindAllBelow<CubeBlock>()) {
        auto collider = cube->Find<engine::Collider>();
        // A cube the ball's probe would pass through must stay out, or plans would count on a
        // landing that isn't there.
        if (!collider || !collider->Enabled() || !mask.Contains(collider->Layer())) continue;
        map.AddCube({collider->WorldBounds(), cube->m_cubeType, cube->m_jumpDistance});
    }
    for (const auto& coin : level.FindAllBelow<Collect_Coins>()) {
        auto collider = coin->Find<engine::Collider>();
        // Coins aren't filtered by mask or enabled state; without a collider the object's own
        // position stands in for the box centre.
        map.AddCoin(collider ? collider->WorldBounds().Center() : coin->Transform().Position());
    }
    return map;
}

CourseMap CourseMap::Read(const engine::SceneObject& level, const PlayerController& ball) {
    return Read(level, ball.Transform().Position(), ball.m_cubesMask, PlayerController::kProbeDistance);
}

CourseMap::Column CourseMap::ColumnOf(int x, int z) {
    // x takes the upper 32 bits and z's bit pattern the lower, so negative cells keep distinct
    // keys: (1, -1) gives 0x1FFFFFFFF.
    return (static_cast<Column>(x) << 32) ^ static_cast<Column>(static_cast<std::uint32_t>(z));
}

void CourseMap::AddCube(const Cube& cube) {
    const std::size_t index = cubes_.size();
    cubes_.push_back(cube);
    const engine::Bounds& b = cube.bounds;
    // Floor, not truncation, keeps -0.5 in column -1. A box from x 0.5 to 1.5 is listed in columns
    // 0 and 1.
    for (int x = static_cast<int>(std::floor(b.min.x)); x <= static_cast<int>(std::floor(b.max.x)); ++x)
        for (int z = static_cast<int>(std::floor(b.min.z)); z <= static_cast<int>(std::floor(b.max.z)); ++z)
            columns_[ColumnOf(x, z)].push_back(index);
}

// The result points into cubes_, so a later AddCube can invalidate it.
const CourseMap::Cube* CourseMap::Probe(engine::Vector3 position) const {
    const auto column =
        columns_.find(ColumnOf(static_cast<int>(std::floor(position.x)), static_cast<int>(std::floor(position.z))));
    if (column == columns_.end()) return nullptr;
    const Cube* nearest = nullptr;
    float nearestDistance = probeDistance_;
    for (const std::size_t index : column->second) {
        const engine::Bounds& b = cubes_[index].bounds;
        if (position.x < b.min.x || position.x > b.max.x || position.z < b.min.z || position.z > b.max.z) continue;
        if (position.y < b.min.y) continue;  // the cube lies above the probe's start
        const float distance = position.y > b.max.y ? position.y - b.max.y : 0.0f;
        // A start inside the box counts as distance 0. A cube exactly at the probe distance is
        // still met, and on a tie the one added later wins.
        if (distance <= nearestDistance) {
            nearest = &cubes_[index];
            nearestDistance = distance;
        }
    }
    return nearest;
}
