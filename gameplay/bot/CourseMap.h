#pragma once
// A level as the ball's hops see it: the solid cubes (their boxes, kinds and jump
// distances), the coins, and where the ball starts. Read from a live level hierarchy, it
// answers the ball's downward probe without the physics, so a planner can try every hop
// sequence in advance.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "gameplay/CubeType.h"
#include "platform/reflect/Math.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/LayerMask.h"

class PlayerController;
namespace engine {
class SceneObject;
}

class CourseMap {
public:
    struct Cube {
        engine::Bounds bounds;
        CubeType type = CubeType::simple;
        int jumpDistance = 1;
    };

    // An empty course for a ball starting at `start`, whose probe reaches `probeDistance`.
    CourseMap(engine::Vector3 start, float probeDistance) : start_(start), probeDistance_(probeDistance) {}

    // The cubes on `mask` and the coins under `level`, for a ball starting at `start`.
    static CourseMap Read(const engine::SceneObject& level, engine::Vector3 start, engine::LayerMask mask,
                          float probeDistance);
    // The same for the ball of a level: its start, cube mask and probe distance.
    static CourseMap Read(const engine::SceneObject& level, const PlayerController& ball);

    void AddCube(const Cube& cube);
    void AddCoin(engine::Vector3 position) { coins_.push_back(position); }

    engine::Vector3 Start() const { return start_; }
    const std::vector<Cube>& Cubes() const { return cubes_; }
    const std::vector<engine::Vector3>& Coins() const { return coins_; }

    // The cube the probe straight down from `position` meets first, within the probe
    // distance; none when it meets nothing.
    const Cube* Probe(engine::Vector3 position) const;

private:
    using Column = std::int64_t;
    static Column ColumnOf(int x, int z);

    engine::Vector3 start_;
    float probeDistance_;
    std::vector<Cube> cubes_;
    std::vector<engine::Vector3> coins_;
    std::unordered_map<Column, std::vector<std::size_t>> columns_;  // cube indices per unit column
};
