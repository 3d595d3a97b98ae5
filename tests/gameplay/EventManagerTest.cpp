/*
 * Checks the lifetime of the hub behind EventManager::instance: the first one keeps the slot, and
 * listeners can go after the hub or together with it. CameraMover serves as the listener.
 */
#include <gtest/gtest.h>

#include "gameplay/CameraMover.h"
#include "tests/gameplay/fixtures/GameplayFixture.h"

namespace {

using gameplay_testing::kFrame;

class EventManagerTest : public gameplay_testing::GameplayTest {};

TEST_F(EventManagerTest, TheFirstHubIsRegisteredAndASecondOneRemovesItsObject) {
    EXPECT_EQ(EventManager::instance, hub);
    auto second = MakeObject("Second hub");
    second->Add<EventManager>();
    StepFrames(1, kFrame);
    EXPECT_FALSE(second);
    EXPECT_EQ(EventManager::instance, hub);
}

TEST_F(EventManagerTest, ListenersRemovedAfterTheHubUnsubscribeWithoutIt) {
    auto camera = MakeObject("Camera")->Add<CameraMover>();
    StepFrames(1, kFrame);
    // With the hub gone first, the camera's own removal finds an empty instance and must cope with
    // that.
    engine::RemoveNow(hub->OwnerRef());
    EXPECT_FALSE(EventManager::instance);
    engine::RemoveNow(camera);
    EXPECT_FALSE(camera);
}

TEST_F(EventManagerTest, ListenersTornDownWithTheHubStillReachItToUnsubscribe) {
    MakeObject("Camera")->Add<CameraMover>();
    StepFrames(1, kFrame);
    // Shared ownership keeps the memory readable but does not keep the hub in its scene; opening
    // the next scene still tears it down.
    const auto keep = hub.lock();  // the hub's memory, to look at its lists afterwards
    ASSERT_TRUE(keep->OnDeadAction.HasListeners());
    engine->Scenes().RegisterScene("Empty", [] {});
    engine->Scenes().Open("Empty");
    EXPECT_FALSE(EventManager::instance);
    EXPECT_FALSE(keep->OnDeadAction.HasListeners());
    EXPECT_FALSE(keep->OnJumpAction.HasListeners());
}

}  // namespace
