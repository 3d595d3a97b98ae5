/*
 * Checks when trigger contacts start, who is told of them and when they end. The fixture keeps a
 * trigger sphere at the origin and a solid box five units away, each with a log of the contacts it
 * is told about. Tests change one of them, step a frame and read the logs, since contacts are
 * delivered during the step and not at the moment of the change. The last test drops hand-made
 * cases and compares many random changes with a plain test of every pair.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/platform/physics/ContactLog.h"
#include "tests/platform/physics/PhysicsWorld.h"

using engine::Vector3;

namespace {

using physics_tests::ContactLog;

// The members are public because the functions in the table of contact changes work on a test from
// outside the class.
class TriggerTest : public physics_tests::PhysicsTest {
public:
    void SetUp() override {
        coin = Sphere("coin", {0, 0, 0}, 0.5f);
        coin->SetIsTrigger(true);
        coinLog = coin->Owner().Add<ContactLog>();
        ball = Box("ball", {5, 0, 0});
        ballLog = ball->Owner().Add<ContactLog>();
    }
    // Moves and steps in one go, so on return the logs hold whatever the new position started.
    void MoveBall(Vector3 to) {
        ball->Transform().SetPosition(to);
        StepFrames(1, 0.02);
    }
    // A parent for the coin, made on first use.
    engine::Ref<engine::SceneObject> Holder() {
        if (!holder) {
            holder = MakeObject("holder");
            coin->Owner().SetParent(holder);
        }
        return holder;
    }
    engine::Ref<engine::SceneObject> holder;
    engine::Ref<engine::SphereCollider> coin;
    engine::Ref<ContactLog> coinLog;
    engine::Ref<engine::BoxCollider> ball;
    engine::Ref<ContactLog> ballLog;
};

TEST_F(TriggerTest, AContactIsDeliveredOnceToBothObjectsWhenItStarts) {
    MoveBall({5, 0, 0});
    EXPECT_TRUE(coinLog->entered.empty());
    // The ball's near face is at 0.9 - 0.5 = 0.4, inside the coin's radius of 0.5.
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
    // A second log on the same object: each of the two must hear of the contact once.
    auto second = coin->Owner().Add<ContactLog>();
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
    // A step has to see the ball disabled; only then is the contact over and the next one new.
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
    // The coin's own log removes the coin from within the contact callback, while a second contact
    // of the same coin is due in that step.
    coinLog->destroyOnContact = true;
    auto other = Box("other", {0, 0, 0.4f});  // touches the coin in the same step
    MoveBall({0, 0, 0});
    EXPECT_FALSE(coin);
    // The ball and the other box are left.
    EXPECT_EQ(System().ColliderCount(), 2u);
    (void)other;
}

TEST_F(TriggerTest, ABodyMovedByItsVelocityEntersTheTrigger) {
    auto body = ball->Owner().Add<engine::RigidBody>();
    body->SetUseGravity(false);
    body->SetVelocity({-50, 0, 0});  // one unit per fixed step; touching from x = 1 on
    // Three steps bring the ball from x = 5 to 2, still clear of the coin. The fourth brings it to
    // 1, where its face at 0.5 meets the coin's surface.
    StepFrames(3, 0.02);
    EXPECT_TRUE(coinLog->entered.empty());
    StepFrames(1, 0.02);
    EXPECT_EQ(coinLog->entered, std::vector<std::string>{"ball"});
}

// The ways a contact can start while the solid stands still. Each change is applied undone
// first (the pair apart), then done, undone and done again.
struct ContactChange {
    const char* name;
    // Puts the pair into the touching or the separate state. It must work repeatedly and in either
    // direction, since the test calls it four times. A plain function pointer is enough because
    // the lambdas capture nothing.
    void (*apply)(TriggerTest& test, bool touching);
};

void PrintTo(const ContactChange& change, std::ostream* out) { *out << change.name; }

class TriggerChangeTest : public TriggerTest, public testing::WithParamInterface<ContactChange> {};

TEST_P(TriggerChangeTest, StartsTheContactOnceEndsItWhenUndoneAndStartsItAgain) {
    GetParam().apply(*this, false);
    StepFrames(2, 0.02);
    EXPECT_TRUE(coinLog->entered.empty());
    GetParam().apply(*this, true);
    // Several steps pass while the pair keeps touching, and the logs must still hold one entry
    // each: a lasting contact is not delivered again.
    StepFrames(3, 0.02);
    EXPECT_EQ(coinLog->entered, std::vector<std::string>{"ball"});
    EXPECT_EQ(ballLog->entered, std::vector<std::string>{"coin"});
    EXPECT_EQ(System().ContactCount(), 1u);
    GetParam().apply(*this, false);
    // One step is enough for the contact to be dropped, and the logs stay as they are because they
    // record starts only.
    StepFrames(1, 0.02);
    EXPECT_EQ(System().ContactCount(), 0u);
    GetParam().apply(*this, true);
    StepFrames(1, 0.02);
    EXPECT_EQ(coinLog->entered.size(), 2u);
    EXPECT_EQ(ballLog->entered.size(), 2u);
}

// The ball's near face is at x = 4.5. The coin reaches it by moving, by its parent moving, or by
// growing to a radius of 4.6; or the ball grows to meet the coin. In the last case the two overlap
// all along and only the trigger flag changes.
INSTANTIATE_TEST_SUITE_P(
    Changes, TriggerChangeTest,
    testing::Values(ContactChange{"TheTriggerMovesOntoTheSolid",
                                  [](TriggerTest& t, bool on) {
                                      t.coin->Transform().SetPosition(on ? Vector3{5, 0, 0} : Vector3{});
                                  }},
                    ContactChange{"TheTriggersParentMoves",
                                  [](TriggerTest& t, bool on) {
                                      // The coin itself is not moved, only the parent that Holder
                                      // makes on the first call. With the parent at 4.5 the coin
                                      // reaches up to x = 5, into the ball.
                                      t.Holder()->Transform().SetPosition(on ? Vector3{4.5f, 0, 0} : Vector3{});
                                  }},
                    ContactChange{"TheTriggerGrows",
                                  [](TriggerTest& t, bool on) { t.coin->SetRadius(on ? 4.6f : 0.5f); }},
                    ContactChange{"TheSolidGrows",
                                  [](TriggerTest& t, bool on) {
                                      // A width of 10 around x = 5 spans 0 to 10 and so covers the
                                      // coin's centre.
                                      t.ball->SetSize(on ? Vector3{10, 1, 1} : Vector3::One());
                                  }},
                    ContactChange{"ASolidInTheSolidBecomesATrigger",
                                  [](TriggerTest& t, bool on) {
                                      // Set in both states, so the shapes overlap from the start.
                                      // While the coin is solid, that overlap must make no
                                      // contact.
                                      t.ball->Transform().SetPosition({0.5f, 0, 0});
                                      t.coin->SetIsTrigger(on);
                                  }}),
    [](const testing::TestParamInfo<ContactChange>& info) { return std::string(info.param.name); });

// Colliders moved, reshaped, switched and toggled at random: the contacts delivered at each
// step are exactly the trigger pairs that touch now and did not at the step before, as a test
// of every pair finds them.
TEST_F(TriggerTest, DeliversWhatTestingEveryPairFindsThroughRandomChanges) {
    // The fixed seed makes a failing step come back on the next run.
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> coordinate(-3, 3), size(0.3f, 1.6f);
    std::vector<engine::Ref<engine::Collider>> colliders{coin, ball};
    std::vector<engine::Ref<ContactLog>> logs{coinLog, ballLog};
    for (int i = 0; i < 40; ++i) {
        const std::string name = "body" + std::to_string(i);
        const Vector3 at{coordinate(rng), coordinate(rng), coordinate(rng)};
        engine::Ref<engine::Collider> collider;
        if (i % 2)
            collider = Sphere(name, at, size(rng) / 2);
        else
            collider = Box(name, at);
        // Every third body starts as a trigger, so both kinds are present from the first step on.
        collider->SetIsTrigger(i % 3 == 0);
        colliders.push_back(collider);
        logs.push_back(collider->Owner().Add<ContactLog>());
    }
    using Delivery = std::pair<std::string, std::string>;  // who was told, of whom
    // Index pairs, smaller index first, that touched after the previous step. It starts empty
    // because no frame has run yet, so every pair touching in the first step counts as new.
    std::set<std::pair<std::size_t, std::size_t>> touchingBefore;
    int started = 0;
    for (int step = 0; step < 80; ++step) {
        // Ten colliders changed once each: turned off and on again in one step, a collider
        // would rightly start its contacts anew.
        std::vector<std::size_t> order(colliders.size());
        // Shuffling all indices and taking the first ten gives ten different colliders.
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), rng);
        for (int change = 0; change < 10; ++change) {
            auto& collider = colliders[order[change]];
            switch (rng() % 5) {
                case 0:
                    collider->SetEnabled(!collider->Enabled());
                    break;
                case 1:
                    collider->SetIsTrigger(!collider->IsTrigger());
                    break;
                case 2:
                    collider->Transform().SetEulerAngles({coordinate(rng) * 20, coordinate(rng) * 20, 0});
                    break;
                default:
                    collider->Transform().SetPosition({coordinate(rng), coordinate(rng), coordinate(rng)});
                    break;
            }
        }
        // Cleared just before the step, so the logs hold this step's deliveries alone.
        for (auto& log : logs) log->entered.clear();
        StepFrames(1, 0.02);

        std::set<std::pair<std::size_t, std::size_t>> touching;
        std::vector<Delivery> expected, delivered;
        for (std::size_t a = 0; a < colliders.size(); ++a)
            for (std::size_t b = a + 1; b < colliders.size(); ++b) {
                const auto &ca = colliders[a], &cb = colliders[b];
                // A pair counts only when both colliders are enabled and at least one is a
                // trigger.
                if (!ca->Enabled() || !cb->Enabled() || !(ca->IsTrigger() || cb->IsTrigger())) continue;
                if (!ca->WorldShape().Overlaps(cb->WorldShape())) continue;
                touching.insert({a, b});
                // The pair is recorded as touching but not expected again, since its contact is
                // already running.
                if (touchingBefore.contains({a, b})) continue;
                // Both sides are told, so each new contact gives two deliveries, one for each
                // direction.
                expected.emplace_back(ca->Name(), cb->Name());
                expected.emplace_back(cb->Name(), ca->Name());
            }
        for (const auto& log : logs)
            for (const auto& other : log->entered) delivered.emplace_back(log->Name(), other);
        // The two lists are gathered in different orders, so they are sorted and compared by
        // content. A missing, doubled or surplus delivery still shows.
        std::sort(expected.begin(), expected.end());
        std::sort(delivered.begin(), delivered.end());
        EXPECT_EQ(delivered, expected) << "step " << step;
        // This counts every contact still running, not just those started in this step.
        EXPECT_EQ(System().ContactCount(), touching.size()) << "step " << step;
        started += static_cast<int>(expected.size());
        touchingBefore = std::move(touching);
    }
    // Deliveries are counted, two per contact, so this asks for more than 100 started contacts.
    // Without it the comparison could pass on lists that were nearly always empty.
    EXPECT_GT(started, 200);  // the changes did make and break contacts
}

}  // namespace
