// A hierarchy far deeper than any authored scene: every walk of the engine (activation,
// removal, quit, world placement, release) must run without recursing once per level.
#include <gtest/gtest.h>

#include "tests/platform/core/Recorder.h"
#include "tests/support/EngineFixture.h"

using core_tests::Journal;
using core_tests::Recorder;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

namespace {

constexpr int kDepth = 150000;

// One chain with a Recorder only at its bottom, so a hook in the journal proves that the walk got
// through every level.
class DeepHierarchyTest : public testing_support::EngineTest {
protected:
    DeepHierarchyTest() {
        root = MakeObject("root");
        Ref<SceneObject> parent = root;
        // Starts at 1 because the root counts as a level: the chain holds kDepth objects in all.
        for (int i = 1; i < kDepth; ++i) parent = MakeObject("level", parent);
        deepest = parent;
        recorder = deepest->Add<Recorder>();
        recorder->journal = journal;
    }
    Ref<SceneObject> root, deepest;
    Ref<Recorder> recorder;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(DeepHierarchyTest, ActivationReachesTheDeepestObject) {
    root->Deactivate();
    EXPECT_FALSE(deepest->IsActiveInTree());
    root->Activate();
    EXPECT_TRUE(deepest->IsActiveInTree());
    EXPECT_EQ(*journal, (Journal{"r:OnDeactivate", "r:OnActivate"}));
    EXPECT_EQ(root->FindBelow<Recorder>(), recorder);
}

TEST_F(DeepHierarchyTest, WorldPlacementFollowsAMoveOfTheRoot) {
    // Each object, the root included, sits 1 above its parent, so the deepest ends at y = 150000,
    // a whole number that float holds exactly.
    for (Ref<SceneObject> o = deepest; o; o = o->Parent()) o->Transform().SetLocalPosition({0, 1, 0});
    EXPECT_EQ(deepest->Transform().Position(), (Vector3{0, float(kDepth), 0}));
    // The root keeps its y of 1, so only x may change below it; a placement cached from the checks
    // above would still show 0.
    root->Transform().SetLocalPosition({5, 1, 0});
    EXPECT_EQ(deepest->Transform().Position(), (Vector3{5, float(kDepth), 0}));
    EXPECT_EQ(deepest->Parent()->Transform().Position(), (Vector3{5, float(kDepth - 1), 0}));
}

TEST_F(DeepHierarchyTest, RemovalAndQuitRunTheHooksAndReleaseTheChain) {
    // A weak pointer keeps nothing alive, so its expiry shows that the memory was released and not
    // merely that the object was removed.
    const std::weak_ptr<SceneObject> bottom = deepest.lock();
    engine->Step(0.01);
    journal->clear();
    engine->Quit();
    EXPECT_EQ(*journal, (Journal{"r:OnQuit", "r:OnDeactivate", "r:OnRemove"}));
    engine.reset();
    EXPECT_TRUE(bottom.expired());
}

TEST_F(DeepHierarchyTest, RemovingTheRootNowReleasesTheChain) {
    const std::weak_ptr<SceneObject> bottom = deepest.lock();
    engine::RemoveNow(root);
    // The reference is empty right after the removal; the release itself is checked only after
    // another frame.
    EXPECT_FALSE(deepest);
    engine->Step(0.01);
    EXPECT_TRUE(bottom.expired());
}

}  // namespace
