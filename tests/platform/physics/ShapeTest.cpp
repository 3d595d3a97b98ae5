/*
 * Checks the overlap test and the world bounds of collider shapes directly, without an engine or a
 * scene. A unit box at the origin is tried against boxes and spheres placed just inside and just
 * outside its reach.
 */
#include <gtest/gtest.h>

#include "platform/physics/ColliderShape.h"

using engine::ColliderShape;
using engine::Quaternion;
using engine::Vector3;

namespace {

TEST(ShapeTest, OverlapsOfBoxesAndSpheres) {
    const ColliderShape unit = ColliderShape::Box({0, 0, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Identity());
    struct Case {
        ColliderShape other;
        bool overlaps;
    };
    // The sphere at (0.9, 0.9) is 0.4 away from the corner (0.5, 0.5) on both axes, about 0.566 in
    // all, which exceeds its radius of 0.5. Comparing bounds alone would call that an overlap.
    const Case cases[] = {
        {ColliderShape::Box({0.9f, 0, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Identity()), true},
        {ColliderShape::Box({1.1f, 0, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Identity()), false},
        // A box turned 45 degrees reaches 0.707 along x: it touches at 1.15, not at 1.25.
        {ColliderShape::Box({1.15f, 0, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Euler(0, 45, 0)), true},
        {ColliderShape::Box({1.25f, 0, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Euler(0, 45, 0)), false},
        // Near the corner: the bounds overlap, the shapes do not.
        {ColliderShape::Box({1.1f, 1.1f, 0}, {0.5f, 0.5f, 0.5f}, Quaternion::Euler(0, 0, 45)), false},
        {ColliderShape::Sphere({0.9f, 0, 0}, 0.5f), true},
        {ColliderShape::Sphere({0.9f, 0.9f, 0}, 0.5f), false},  // corner: the box's bounds only
        {ColliderShape::Sphere({0, 0, 0}, 0.1f), true},         // inside
    };
    for (const Case& c : cases) {
        // Each pair is asked both ways round, because the answer must not depend on which shape is
        // asked.
        EXPECT_EQ(unit.Overlaps(c.other), c.overlaps) << c.other.center.x << "," << c.other.center.y;
        EXPECT_EQ(c.other.Overlaps(unit), c.overlaps);
    }
    EXPECT_TRUE(ColliderShape::Sphere({0, 0, 0}, 1).Overlaps(ColliderShape::Sphere({1.9f, 0, 0}, 1)));
    EXPECT_FALSE(ColliderShape::Sphere({0, 0, 0}, 1).Overlaps(ColliderShape::Sphere({2.1f, 0, 0}, 1)));
}

TEST(ShapeTest, BoundsOfATurnedBoxCoverItsCorners) {
    const auto bounds = ColliderShape::Box({1, 0, 0}, {1, 1, 1}, Quaternion::Euler(0, 45, 0)).WorldBounds();
    // Half sizes of 1 turned by 45 degrees about y reach sqrt(2), about 1.414, along x and z. The
    // height stays 1.
    EXPECT_NEAR(bounds.max.x, 1 + std::sqrt(2.0f), 1e-5);
    EXPECT_NEAR(bounds.min.z, -std::sqrt(2.0f), 1e-5);
    EXPECT_NEAR(bounds.max.y, 1, 1e-5);
}

}  // namespace
