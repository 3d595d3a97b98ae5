// Colliders and bodies removed in any order and at any moment leave the physics seeing
// exactly the live ones: the count matches, raycasts hit only them, and a trigger passing
// over every place touches exactly them, in the order it passes them. New colliders that
// take the freed places are seen as well.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/platform/physics/ContactLog.h"
#include "tests/platform/physics/PhysicsWorld.h"

namespace {

using engine::Vector3;
using physics_tests::ContactLog;

// The indices run from 0 to 8, and the index lists below are written for this count: 8 stands for
// the last cube. Change them together.
constexpr int kCubes = 9;
constexpr double kStep = 0.02;  // one fixed step per frame

// Neighbours are 3 apart and the cubes 1 wide, leaving gaps of 2. A probe of radius 0.3 placed at
// one cube therefore touches no other.
Vector3 Place(int i) { return {3.0f * static_cast<float>(i), 0, 0}; }
std::string CubeName(int i) { return "cube" + std::to_string(i); }

// Removes the colliders it is given (with their objects, or alone) at the moment it is made
// for, once.
class Remover : public engine::Component {
    DROPSTEP_OBJECT(Remover)
public:
    // The callback in which the removal happens. Each one catches the physics or the scene in the
    // middle of different work.
    enum class When { FixedStep, Contact, OwnerRemoved };
    When when = When::FixedStep;
    std::vector<engine::Ref<engine::Collider>> targets;
    // When false, only the collider component goes and its object stays.
    bool withObjects = true;

    void OnFixedStep() override { RemoveAt(When::FixedStep); }
    void OnContact(engine::Collider&) override { RemoveAt(When::Contact); }
    void OnRemove() override { RemoveAt(When::OwnerRemoved); }

private:
    // Every callback ends up here, and only the one matching `when` acts. The list is emptied
    // afterwards, so later steps, contacts or the removal of the owner find nothing left to do.
    void RemoveAt(When now) {
        if (now != when) return;
        for (const auto& target : targets) {
            if (withObjects)
                engine::RemoveNow(target->OwnerRef());
            else
                engine::RemoveNow(target);
        }
        targets.clear();
    }
};

class LevelTest : public physics_tests::PhysicsTest {
protected:
    // Replaces the references of an earlier level but does not remove that level's objects. A test
    // that builds twice has to remove the old level first, or its colliders are still counted.
    void BuildLevel() {
        level = MakeObject("level");
        cubes.clear();
        for (int i = 0; i < kCubes; ++i) cubes.push_back(Box(CubeName(i), Place(i), 0, level));
    }
    // Copies the references into the base collider type that Remover::targets holds.
    std::vector<engine::Ref<engine::Collider>> Cubes(const std::vector<int>& indices) const {
        std::vector<engine::Ref<engine::Collider>> picked;
        for (int i : indices) picked.emplace_back(cubes[i]);
        return picked;
    }
    // The expected answer, taken from the references themselves: a removed collider leaves its
    // reference empty, and a disabled one is left out too. The names come in index order, which is
    // also the order along x.
    std::vector<std::string> LiveNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < kCubes; ++i)
            if (cubes[i] && cubes[i]->Enabled()) names.push_back(CubeName(i));
        return names;
    }
    // Compares three views of the physics with the live list: the collider count, a ray down onto
    // each place, and the contacts of a probe visiting each place. The count is read first because
    // the probe is a collider itself and would raise it by one. The probe is removed at the end,
    // so the check can be repeated within a test.
    void ExpectSeesExactlyTheLiveCubes() {
        const std::vector<std::string> live = LiveNames();
        EXPECT_EQ(System().ColliderCount(), live.size());
        std::vector<std::string> hit;
        for (int i = 0; i < kCubes; ++i)
            if (auto name = HitName(Place(i) + Vector3{0, 2, 0}, Vector3::Down(), 5); !name.empty())
                hit.push_back(name);
        EXPECT_EQ(hit, live) << "raycasts";
        // Starts at x = -10, well clear of cube0, whose near face is at -0.5. Being a trigger, it
        // makes contacts with the solid cubes.
        auto probe = Sphere("probe", {-10, 0, 0}, 0.3f);
        probe->SetIsTrigger(true);
        auto log = probe->Owner().Add<ContactLog>();
        // One step per place, so each contact is delivered before the probe moves on. The log then
        // lists the cubes in the order of their places, which is how the live list is sorted.
        for (int i = 0; i < kCubes; ++i) {
            probe->Transform().SetPosition(Place(i));
            StepFrames(1, kStep);
        }
        EXPECT_EQ(log->entered, live) << "contacts";
        engine::RemoveNow(probe->OwnerRef());
        // A step has to pass after the probe goes, so that its last contact, with the cube at the
        // final place, is dropped before the count is read.
        StepFrames(1, kStep);
        EXPECT_EQ(System().ContactCount(), 0u);
    }

    engine::Ref<engine::SceneObject> level;
    std::vector<engine::Ref<engine::BoxCollider>> cubes;
};

// Which cubes go, how, and whether the physics has placed them yet.
struct Removal {
    const char* name;
    // Indices of the cubes in the order they are taken away. The same order is used to put them
    // back.
    std::vector<int> order;
};
// Lets GoogleTest print a parameter by its name instead of its raw bytes.
void PrintTo(const Removal& removal, std::ostream* out) { *out << removal.name; }
enum class Way { RemoveObject, RemoveCollider, DisableCollider };
enum class Moment { BeforeFirstStep, AfterFirstStep };

class RemovalOrderTest : public LevelTest, public testing::WithParamInterface<std::tuple<Removal, Way, Moment>> {
protected:
    // After either kind of removal cubes[i] is an empty reference; after disabling it still refers
    // to the same collider.
    void Take(int i, Way way) {
        if (way == Way::RemoveObject) engine::RemoveNow(cubes[i]->OwnerRef());
        if (way == Way::RemoveCollider) engine::RemoveNow(cubes[i]);
        if (way == Way::DisableCollider) cubes[i]->SetEnabled(false);
    }
    // Undoes Take in the matching way. A removed object is built anew with the same name, place
    // and parent, while a removed collider is replaced on the old object, which is why the caller
    // passes that object in.
    void PutBack(int i, const engine::Ref<engine::SceneObject>& object, Way way) {
        if (way == Way::RemoveObject) cubes[i] = Box(CubeName(i), Place(i), 0, level);
        if (way == Way::RemoveCollider) cubes[i] = object->Add<engine::BoxCollider>();
        if (way == Way::DisableCollider) cubes[i]->SetEnabled(true);
    }
};

TEST_P(RemovalOrderTest, LeavesThePhysicsSeeingExactlyTheLiveColliders) {
    const auto& [removal, way, moment] = GetParam();
    BuildLevel();
    std::vector<engine::Ref<engine::SceneObject>> objects;
    // The owners are collected before anything is removed, because a removed collider can no
    // longer be asked for its object.
    for (const auto& cube : cubes) objects.push_back(cube->OwnerRef());
    // Without this step the cubes are taken away before any frame has run since they were made.
    if (moment == Moment::AfterFirstStep) StepFrames(1, kStep);
    for (int i : removal.order) Take(i, way);
    ExpectSeesExactlyTheLiveCubes();
    // Putting the cubes back fills the freed places, so the second check sees old and new
    // colliders side by side. With the order {4}, one new cube stands among eight old ones.
    for (int i : removal.order) PutBack(i, objects[i], way);
    ExpectSeesExactlyTheLiveCubes();
}

// Builds names such as "BothEndsColliderAfterFirstStep". The two arrays are indexed by the enum
// values, so their order must follow Way and Moment. GoogleTest accepts only letters, digits and
// underscores here and needs each name to be unique.
std::string CaseName(const testing::TestParamInfo<RemovalOrderTest::ParamType>& info) {
    static const char* const kWays[] = {"Object", "Collider", "Disabled"};
    static const char* const kMoments[] = {"BeforeFirstStep", "AfterFirstStep"};
    const Removal& removal = std::get<0>(info.param);
    return std::string(removal.name) + kWays[static_cast<int>(std::get<1>(info.param))] +
           kMoments[static_cast<int>(std::get<2>(info.param))];
}

// Eight orders, three ways and two moments make 48 cases.
INSTANTIATE_TEST_SUITE_P(Orders, RemovalOrderTest,
                         testing::Combine(testing::Values(Removal{"First", {0}}, Removal{"Last", {8}},
                                                          Removal{"Middle", {4}}, Removal{"BothEnds", {8, 0}},
                                                          Removal{"EveryOther", {1, 3, 5, 7}},
                                                          Removal{"Shuffled", {5, 2, 8, 0, 6}},
                                                          Removal{"Forward", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
                                                          Removal{"Backward", {8, 7, 6, 5, 4, 3, 2, 1, 0}}),
                                          testing::Values(Way::RemoveObject, Way::RemoveCollider, Way::DisableCollider),
                                          testing::Values(Moment::BeforeFirstStep, Moment::AfterFirstStep)),
                         CaseName);

TEST_F(LevelTest, CollidersRemovedDuringAFixedStepBeforeOrAfterTheirFirstPlacement) {
    for (const bool placedFirst : {false, true}) {
        SCOPED_TRACE(placedFirst ? "after" : "before");
        BuildLevel();
        if (placedFirst) StepFrames(1, kStep);
        // The remover sits outside the level, so removing its targets with their objects does not
        // touch the remover itself. It acts in the fixed step of the next frame.
        auto remover = MakeObject("remover")->Add<Remover>();
        remover->targets = Cubes({0, 4, 8});
        StepFrames(1, kStep);
        ExpectSeesExactlyTheLiveCubes();
        // Both the level and the remover go before the next round, which would otherwise count
        // this round's remaining cubes.
        engine::RemoveNow(level);
        engine::RemoveNow(remover->OwnerRef());
        StepFrames(1, kStep);
    }
}

TEST_F(LevelTest, CollidersRemovedByAContactHandlerWhileContactsAreDelivered) {
    BuildLevel();
    // The sensor is placed inside cube0, so the very first step starts a contact and sets off the
    // removal.
    auto sensor = Sphere("sensor", Place(0), 0.3f);
    sensor->SetIsTrigger(true);
    auto sensorLog = sensor->Owner().Add<ContactLog>();
    auto remover = sensor->Owner().Add<Remover>();
    remover->when = Remover::When::Contact;
    remover->targets = Cubes({0, 4, 8});  // the partner of the contact being delivered too
    auto cubeLog = cubes[0]->Owner().Add<ContactLog>();
    StepFrames(1, kStep);
    EXPECT_EQ(sensorLog->entered, std::vector<std::string>{"cube0"});
    EXPECT_FALSE(cubeLog);  // removed before it could be told
    // The sensor is a collider too and has to go before the live cubes are counted.
    engine::RemoveNow(sensor->OwnerRef());
    ExpectSeesExactlyTheLiveCubes();
}

TEST_F(LevelTest, CollidersRemovedDuringTheTeardownOfTheirParent) {
    for (const bool placedFirst : {false, true}) {
        SCOPED_TRACE(placedFirst ? "after" : "before");
        BuildLevel();
        if (placedFirst) StepFrames(1, kStep);
        // The remover sits on the parent here, so its OnRemove runs as part of removing the level,
        // and the three colliders go while that teardown is under way.
        auto remover = level->Add<Remover>();
        remover->when = Remover::When::OwnerRemoved;
        remover->withObjects = false;  // the objects go with the parent
        remover->targets = Cubes({8, 3, 0});
        engine::RemoveNow(level);
        // All nine cubes are gone by now, not just the three targets, so the live list is empty
        // and no ray or probe may find anything.
        ExpectSeesExactlyTheLiveCubes();
        EXPECT_EQ(System().ColliderCount(), 0u);
    }
    // A fresh level after both teardowns shows that nothing left over from them hides or doubles
    // the new cubes.
    BuildLevel();
    ExpectSeesExactlyTheLiveCubes();
}

// Bodies moving one unit along -z per fixed step; those whose body goes stop where they are,
// the others keep moving, and every collider is found where its object stands.
TEST_F(LevelTest, BodiesRemovedInAnyOrderLeaveTheOthersMoving) {
    const std::vector<std::vector<int>> orders{{0}, {8}, {4}, {8, 0}, {1, 3, 5, 7}, {8, 7, 6, 5, 4, 3, 2, 1, 0}};
    for (const auto& order : orders) {
        SCOPED_TRACE(testing::PrintToString(order));
        BuildLevel();
        std::vector<engine::Ref<engine::RigidBody>> bodies;
        for (const auto& cube : cubes) {
            bodies.push_back(cube->Owner().Add<engine::RigidBody>());
            bodies.back()->SetUseGravity(false);
            // 50 units per second over a step of 0.02 s is one unit. Gravity is off, so the motion
            // stays on the z axis.
            bodies.back()->SetVelocity({0, 0, -50});
        }
        StepFrames(1, kStep);
        for (int i : order) engine::RemoveNow(bodies[i]);
        StepFrames(2, kStep);
        for (int i = 0; i < kCubes; ++i) {
            // All bodies move for one step, to z = -1. Those removed then stop there, while the
            // others move for two more steps, to -3.
            const float z = bodies[i] ? -3.0f : -1.0f;
            EXPECT_NEAR(cubes[i]->Transform().Position().z, z, 1e-4f) << i;
            // The ray is aimed at the place where the cube should stand now, so a collider left
            // behind at an older position is missed.
            EXPECT_EQ(HitName(Place(i) + Vector3{0, 2, z}, Vector3::Down(), 5), CubeName(i)) << i;
        }
        engine::RemoveNow(level);
        StepFrames(1, kStep);
        EXPECT_EQ(System().ColliderCount(), 0u);
    }
}

DROPSTEP_REFLECT_CLASS(Remover, "Tests.Remover", engine::Component) {}

}  // namespace
