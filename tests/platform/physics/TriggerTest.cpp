#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsWorld.h"

using engine::Vector3;

namespace {

// Records the trigger contacts its object receives.
class ContactLog : public engine::Component {
    DROPSTEP_OBJECT(ContactLog)
public:
    std::vector<std::string> entered;
    bool destroyOnContact = false;
    void OnTriggerEnter(engine::Collider& other) override {
        entered.push_back(other.Name());
        if (destroyOnContact) engine::DestroyImmediate(OwnerRef());
    }
};

DROPSTEP_REFLECT_CLASS(ContactLog, "Tests.ContactLog", engine::Component) {}

class TriggerTest : public physics_tests::PhysicsTest {
protected:
    void SetUp() override {
        coin = Sphere("coin", {0, 0, 0}, 0.5f);
        coin->SetIsTrigger(true);
        coinLog = coin->Owner().AddComponent<ContactLog>();
        ball = Box("ball", {5, 0, 0});
        ballLog = ball->Owner().AddComponent<ContactLog>();
    }
    void MoveBall(Vector3 to) {
        ball->Transform().SetPosition(to);
        StepFrames(1, 0.02);
    }
    engine::Ref<engine::SphereCollider> coin;
    engine::Ref<ContactLog> coinLog;
    engine::Ref<engine::BoxCollider> ball;
    engine::Ref<ContactLog> ballLog;
};

TEST_F(TriggerTest, AContactIsDeliveredOnceToBothObjectsWhenItStarts) {
    MoveBall({5, 0, 0});
    EXPECT_TRUE(coinLog->entered.empty());
    MoveBall({0.9f, 0, 0});
    EXPECT_EQ(coinLog->entered, std::vector<std::string>{"ball"});
    EXPECT_EQ(ballLog->entered, std::vector<std::string>{"coin"});
    MoveBall({0.5f, 0, 0});
    MoveBall({0, 0, 0});
    EXPECT_EQ(coinLog->entered.size(), 1u);  // still the same contact
    MoveBall({5, 0, 0});
    MoveBall({0, 0.5f, 0});
    EXPECT_EQ(coinLog->entered, (std::vector<std::string>{"ball", "ball"}));  // a new contact
}

TEST_F(TriggerTest, EveryComponentOfTheObjectIsTold) {
    auto second = coin->Owner().AddComponent<ContactLog>();
    MoveBall({0, 0, 0});
    EXPECT_EQ(coinLog->entered.size(), 1u);
    EXPECT_EQ(second->entered.size(), 1u);
}

TEST_F(TriggerTest, TwoSolidCollidersMakeNoContact) {
    coin->SetIsTrigger(false);
    MoveBall({0, 0, 0});
    EXPECT_TRUE(coinLog->entered.empty());
    EXPECT_TRUE(ballLog->entered.empty());
}

TEST_F(TriggerTest, ADisabledColliderEndsTheContactAndMakesNone) {
    MoveBall({0, 0, 0});
    ball->SetEnabled(false);
    StepFrames(1, 0.02);
    ball->SetEnabled(true);
    StepFrames(1, 0.02);
    EXPECT_EQ(coinLog->entered.size(), 2u);  // re-enabled inside: a new contact
    coin->SetEnabled(false);
    MoveBall({5, 0, 0});
    MoveBall({0, 0, 0});
    EXPECT_EQ(coinLog->entered.size(), 2u);
}

TEST_F(TriggerTest, AHandlerMayRemoveItsObjectDuringTheDelivery) {
    coinLog->destroyOnContact = true;
    auto other = Box("other", {0, 0, 0.4f});  // touches the coin in the same step
    MoveBall({0, 0, 0});
    EXPECT_FALSE(coin);
    EXPECT_EQ(System().ColliderCount(), 2u);
    (void)other;
}

TEST_F(TriggerTest, ABodyMovedByItsVelocityEntersTheTrigger) {
    auto body = ball->Owner().AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({-50, 0, 0});  // one unit per fixed step; touching from x = 1 on
    StepFrames(3, 0.02);
    EXPECT_TRUE(coinLog->entered.empty());
    StepFrames(1, 0.02);
    EXPECT_EQ(coinLog->entered, std::vector<std::string>{"ball"});
}

}  // namespace
