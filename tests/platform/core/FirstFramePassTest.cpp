// Objects created during the first-frame pass start in that pass, up to a budget.
#include <gtest/gtest.h>

#include "platform/reflect/Registration.h"
#include "tests/support/EngineFixture.h"

namespace {

// Makes another of itself in its first-frame call, without end.
class Replicator : public engine::Component {
    DROPSTEP_OBJECT(Replicator)
public:
    static inline int started = 0;
    void OnFirstFrame() override {
        ++started;
        engine::SceneObject::Create("Replicator")->Add<Replicator>();
    }
};

class FirstFramePassTest : public testing_support::EngineTest {
protected:
    FirstFramePassTest() { Replicator::started = 0; }
};

TEST_F(FirstFramePassTest, CreationsBeyondTheBudgetStartNextFrameWithOneWarning) {
    constexpr int kBudget = static_cast<int>(engine::Engine::kFirstFramePassBudget);
    MakeObject("Replicator")->Add<Replicator>();
    engine->Step(0.01);
    // The one there before the pass, and the budget of those it made, one after another.
    EXPECT_EQ(Replicator::started, 1 + kBudget);
    const std::string warning =
        "more than 10000 components were created during one first-frame pass; the rest, from "
        "'Replicator' on, get their first-frame call in the next frame";
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, warning));
    log->Clear();
    engine->Step(0.01);
    EXPECT_EQ(Replicator::started, 1 + 2 * kBudget + 1);
    EXPECT_FALSE(Logged(engine::LogLevel::Warning, warning));  // said once
}

}  // namespace

DROPSTEP_REFLECT_CLASS(Replicator, "Tests.Replicator", engine::Component) {}
