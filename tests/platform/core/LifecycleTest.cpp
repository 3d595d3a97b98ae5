/*
 * Drives an engine by hand, one Step at a time, and compares the calls its components receive with
 * the exact sequence expected. Recorder components write each hook they get into a journal as
 * "tag:hook", and the fixture's Add gives the recorders of a test one shared journal, so the order
 * between components shows too. Tests that care only about later calls step once and clear the
 * journal first. Whether an object is still there is read from its Ref, which turns false once the
 * object is gone.
 */
#include <gtest/gtest.h>

#include "platform/reflect/ObjectPool.h"
#include "tests/platform/core/Recorder.h"
#include "tests/support/EngineFixture.h"

using core_tests::Journal;
using core_tests::Recorder;
using engine::LogLevel;
using engine::Ref;
using engine::SceneObject;

namespace {

class LifecycleTest : public testing_support::EngineTest {
protected:
    // The tag and journal are set only once object->Add has returned. On an active object OnCreate
    // and OnActivate have run by then and are missing from the shared journal; on an inactive one
    // they come later and are recorded.
    Ref<Recorder> Add(const Ref<SceneObject>& object, const std::string& tag) {
        auto r = object->Add<Recorder>();
        r->tag = tag;
        r->journal = journal;
        return r;
    }
    // Shared with the recorders, so a hook that runs after this fixture's members are gone still
    // has a journal to write to.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(LifecycleTest, CreationHooksRunAtOnceAndTheFirstFrameCallBeforeTheFirstUpdate) {
    auto object = MakeObject();
    auto r = object->Add<Recorder>();
    r->journal = journal;
    // OnCreate and OnActivate ran inside Add, before the journal was swapped in.
    EXPECT_EQ(*r->journal, Journal{});
    engine->Step(0.02);
    // No tag was set here, so "r" is the recorder's initial one. The step of 0.02 is exactly one
    // fixed step, hence the single OnFixedStep.
    EXPECT_EQ(*journal, (Journal{"r:OnFirstFrame", "r:OnFixedStep", "r:OnFrame", "r:OnAfterFrame"}));
}

TEST_F(LifecycleTest, CallsFollowCreationOrderWithinEachPhase) {
    auto object = MakeObject();
    Add(object, "a");
    Add(object, "b");
    engine->Step(0.01);  // below the fixed step: no fixed-rate call yet
    EXPECT_EQ(*journal, (Journal{"a:OnFirstFrame", "b:OnFirstFrame", "a:OnFrame", "b:OnFrame", "a:OnAfterFrame",
                                 "b:OnAfterFrame"}));
}

TEST_F(LifecycleTest, FixedStepsFollowTheAccumulatedTime) {
    auto r = Add(MakeObject(), "r");
    engine->Step(0.05);  // two fixed steps of 0.02, 0.01 carried over
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "r:OnFixedStep"), 2);
    journal->clear();
    // The 0.01 carried over plus this 0.01 makes 0.02, enough for one more fixed step.
    engine->Step(0.01);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "r:OnFixedStep"), 1);
}

TEST_F(LifecycleTest, AnInactiveObjectIsAwokenWhenFirstActivated) {
    auto object = MakeObject();
    object->Deactivate();
    auto r = Add(object, "r");
    engine->Step(0.01);
    EXPECT_TRUE(journal->empty());
    object->Activate();
    // Activate runs both hooks at once, without a Step; only the first-frame call waits for the
    // next frame, as the third entry.
    EXPECT_EQ(*journal, (Journal{"r:OnCreate", "r:OnActivate"}));
    engine->Step(0.01);
    EXPECT_EQ(journal->at(2), "r:OnFirstFrame");
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtree) {
    auto parent = MakeObject("parent");
    auto child = MakeObject("child", parent);
    Add(child, "c");
    engine->Step(0.01);
    journal->clear();
    parent->Deactivate();
    EXPECT_FALSE(child->IsActiveInTree());
    // IsActive reports the child's own flag, which the parent's deactivation leaves alone;
    // IsActiveInTree takes the ancestors into account.
    EXPECT_TRUE(child->IsActive());
    engine->Step(0.01);
    EXPECT_EQ(*journal, Journal{"c:OnDeactivate"});
}

TEST_F(LifecycleTest, AThrowingComponentIsLoggedAndTheLoopGoesOn) {
    auto object = MakeObject();
    Add(object, "a")->throwInFrame = true;
    Add(object, "b");
    engine->Step(0.01);
    EXPECT_TRUE(Logged(LogLevel::Error, "frame call failed on purpose"));
    // "a" was added first and throws before "b" has its turn, so this entry shows that the
    // exception ends only the one call.
    EXPECT_NE(std::find(journal->begin(), journal->end(), "b:OnFrame"), journal->end());
}

TEST_F(LifecycleTest, DestroyRemovesAtTheEndOfTheFrame) {
    auto object = MakeObject();
    auto r = Add(object, "r");
    engine->Step(0.01);
    journal->clear();
    engine::Remove(object);
    EXPECT_TRUE(object);
    engine->Step(0.01);  // the frame runs on, then the removal happens at its end
    EXPECT_FALSE(object);
    EXPECT_FALSE(r);
    EXPECT_EQ(r, nullptr);
    // The two steps of 0.01 add up to 0.02, which is why a fixed step falls in this frame. The
    // removal hooks come after all the frame calls.
    EXPECT_EQ(*journal, (Journal{"r:OnFixedStep", "r:OnFrame", "r:OnAfterFrame", "r:OnDeactivate", "r:OnRemove"}));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    auto object = MakeObject();
    engine::Remove(object, 0.5f);
    // Four frames reach 0.4 of the 0.5 seconds; two more reach 0.6, so nothing depends on how a
    // sum of exactly 0.5 rounds.
    StepFrames(4, 0.1);
    EXPECT_TRUE(object);
    StepFrames(2, 0.1);
    EXPECT_FALSE(object);
}

TEST_F(LifecycleTest, RemovalHooksOfOneTeardownSeeTheOtherObjectsStillAlive) {
    auto hub = MakeObject("hub");
    auto listener = MakeObject("listener");
    auto probe = Add(listener, "l");
    bool hubAliveDuringRemoval = false;
    // The listener's removal hook looks at the hub, which goes away in the same teardown.
    struct Probe : engine::Component {
        Ref<SceneObject> hub;
        bool* seen = nullptr;
        void OnRemove() override { *seen = static_cast<bool>(hub); }
    };
    auto p = listener->Add<Probe>();
    p->hub = hub;
    // OnRemove writes through this pointer without checking it, so it has to be set before the
    // scene is opened.
    p->seen = &hubAliveDuringRemoval;
    engine->Scenes().RegisterScene("Next", [] {});
    engine->Scenes().Open("Next");
    EXPECT_TRUE(hubAliveDuringRemoval);
    EXPECT_FALSE(hub);
    EXPECT_FALSE(probe);
}

TEST_F(LifecycleTest, KeepAliveObjectsSurviveSceneLoads) {
    auto kept = MakeObject("kept");
    auto child = MakeObject("child", kept);
    auto dropped = MakeObject("dropped");
    // Called on the child, yet the root above it must survive the load as well.
    engine::KeepAlive(*child);  // applies to the whole hierarchy
    engine->Scenes().RegisterScene("Next", [] { SceneObject::Create("fresh"); });
    engine->Scenes().Open("Next");
    EXPECT_TRUE(kept);
    EXPECT_TRUE(engine::IsKeptAlive(*child));
    EXPECT_FALSE(dropped);
    EXPECT_EQ(engine->Scenes().ActiveScene().Name(), "Next");
    EXPECT_TRUE(engine->Scenes().ActiveScene().FindRoot("fresh"));
}

TEST_F(LifecycleTest, OpeningASceneGivesBackTheMemoryOfALargerOneLeft) {
    engine->Scenes().RegisterScene("Large", [] {
        for (int i = 0; i < 30000; ++i) SceneObject::Create("cube");
    });
    engine->Scenes().RegisterScene("Small", [] { SceneObject::Create("menu"); });
    engine->Scenes().Open("Large");
    const std::size_t large = engine::pool::TotalUse().reserved;
    engine->Scenes().Open("Small");
    // The margin of 2 MiB is added on the left because subtracting it from the unsigned `large`
    // could wrap around.
    EXPECT_LE(engine::pool::TotalUse().reserved + 2 * 1024 * 1024, large);
    EXPECT_TRUE(engine->Scenes().ActiveScene().FindRoot("menu"));
}

TEST_F(LifecycleTest, AFailedSceneLoadLeavesTheCurrentSceneAndRunsNoHooks) {
    auto old = MakeObject("old");
    engine->Scenes().RegisterScene("Broken", [this] {
        Add(SceneObject::Create("half"), "h");
        throw engine::FormatError("broken scene");
    });
    EXPECT_THROW(engine->Scenes().Open("Broken"), engine::FormatError);
    EXPECT_TRUE(old);
    // The recorder on "half" has its journal before the throw, so a removal hook run while the
    // failed scene is discarded would show up here.
    EXPECT_TRUE(journal->empty());
    EXPECT_FALSE(engine->Scenes().ActiveScene().FindRoot("half"));
    EXPECT_THROW(engine->Scenes().Open("Unknown"), engine::ArgumentError);
}

TEST_F(LifecycleTest, AsynchronousLoadCompletesInALaterFrame) {
    engine->Scenes().RegisterScene("Next", [] { SceneObject::Create("fresh"); });
    auto operation = engine->Scenes().OpenInBackground("Next");
    EXPECT_FALSE(operation->IsDone());
    engine->Step(0.01);
    // One frame is not enough: the operation is still pending after the first Step and done after
    // the second.
    EXPECT_FALSE(operation->IsDone());
    engine->Step(0.01);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_EQ(engine->Scenes().ActiveScene().Name(), "Next");
}

TEST_F(LifecycleTest, QuitRunsQuitHooksThenRemovalThenServices) {
    Add(MakeObject(), "r");
    engine->Step(0.01);
    journal->clear();
    subscriptions.push_back(engine->Quitting.Subscribe([this] { journal->push_back("flush"); }));
    engine->Quit();
    // The second Quit must add nothing: each entry below appears once.
    engine->Quit();
    EXPECT_EQ(*journal, (Journal{"r:OnQuit", "r:OnDeactivate", "r:OnRemove", "flush"}));
}

TEST_F(LifecycleTest, PauseAndResumeReachTheComponents) {
    Add(MakeObject(), "r");
    engine->SetPaused(true);
    engine->SetPaused(false);
    // Read from the end, so entries made before the pause would not matter.
    EXPECT_EQ(journal->back(), "r:OnPause(false)");
    EXPECT_EQ(journal->at(journal->size() - 2), "r:OnPause(true)");
}

TEST_F(LifecycleTest, ComponentsAreFoundByTypeAndName) {
    auto root = MakeObject("root");
    auto child = MakeObject("child", root);
    auto r = Add(child, "r");
    EXPECT_EQ(root->FindBelow<Recorder>(), r);
    // The search upwards includes the object it starts from, since the recorder sits on the child
    // itself.
    EXPECT_EQ(child->FindAbove<Recorder>(), r);
    EXPECT_EQ(child->Find("Recorder").get(), r.get());
    EXPECT_EQ(child->Find("Tests.Recorder").get(), r.get());
    EXPECT_EQ(engine::FindFirstInScenes<Recorder>(), r);
    child->Deactivate();
    // Searches skip inactive objects unless told otherwise; the component still exists, as the
    // next lookup shows.
    EXPECT_FALSE(engine::FindFirstInScenes<Recorder>());
    EXPECT_EQ(root->FindBelow<Recorder>(engine::IncludeInactive::Yes), r);
}

TEST_F(LifecycleTest, TextFormStartsWithTheName) {
    EXPECT_EQ(MakeObject("Ball")->ToString(), "Ball (Dropstep.SceneObject)");
}

}  // namespace
