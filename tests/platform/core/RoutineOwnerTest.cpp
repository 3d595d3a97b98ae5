// Routines end with the component that owns them, however and whenever it goes, and
// stopping one owner's routines leaves the others running in start order.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Objects.h"
#include "platform/core/Routine.h"
#include "platform/reflect/Registration.h"
#include "tests/support/EngineFixture.h"

using engine::Ref;
using engine::Routine;

namespace {

// A component running a routine that counts its steps into the test's counter and carries
// out an action, once, in its next step.
class Stepper : public engine::Component {
    DROPSTEP_OBJECT(Stepper)
public:
    // Must be set before Run is started, because the first step runs inside StartRoutine and
    // counts at once; the counter has to outlive the last step.
    int* steps = nullptr;
    std::function<void()> action;
    Routine Run() {
        while (true) {
            ++*steps;
            // The action is moved into a local before it runs: it happens once, and it doesn't run
            // from the component it may be removing. The step is already counted by then.
            if (auto now = std::exchange(action, nullptr)) now();
            co_await engine::NextFrame{};
        }
    }
};

// Carries out an action, once, in its next every-frame call, before the routines run.
class FrameAction : public engine::Component {
    DROPSTEP_OBJECT(FrameAction)
public:
    std::function<void()> action;
    void OnFrame() override {
        if (auto now = std::exchange(action, nullptr)) now();
    }
};

class RoutineOwnerTest : public testing_support::EngineTest {
protected:
    Ref<Stepper> MakeStepper(int& steps) {
        auto stepper = MakeObject("stepper")->Add<Stepper>();
        stepper->steps = &steps;
        stepper->StartRoutine(stepper->Run());
        return stepper;
    }
};

// Sets where in the frame the victim goes: before the routine pass, in a step before or after its
// own, or within its own. The last value removes the whole object instead of the component alone.
enum class Remover { EveryFrameCall, EarlierRoutine, LaterRoutine, Itself, EarlierRoutineWithObject };

struct RemovalCase {
    const char* name;
    Remover remover;
};

class RoutineOwnerRemovalTest : public RoutineOwnerTest, public testing::WithParamInterface<RemovalCase> {};

// Creation order is start order, and so the order of steps in a frame. The counters stand at 2
// after the first frame: one step at the start, one in the frame. The victim then stops at 2 if it
// goes before its next step, and at 3 if the later routine or its own step removes it.
TEST_P(RoutineOwnerRemovalTest, ARoutineWhoseComponentIsRemovedMidFrameNeverResumes) {
    const Remover remover = GetParam().remover;
    int earlierSteps = 0, victimSteps = 0, laterSteps = 0;
    const auto earlier = MakeStepper(earlierSteps);
    const auto victim = MakeStepper(victimSteps);
    const auto later = MakeStepper(laterSteps);
    const auto frameAction = MakeObject("frame action")->Add<FrameAction>();
    StepFrames(1);

    int stepsAtRemoval = -1;
    // All but the target is captured by reference, so the action has to run while this test's
    // locals live; the frames stepped below see to that.
    const auto removeVictim = [&, target = victim] {
        stepsAtRemoval = victimSteps;
        if (remover == Remover::EarlierRoutineWithObject)
            engine::RemoveNow(target->OwnerRef());
        else
            engine::RemoveNow(target);
    };
    switch (remover) {
        case Remover::EveryFrameCall:
            frameAction->action = removeVictim;
            break;
        case Remover::EarlierRoutine:
        case Remover::EarlierRoutineWithObject:
            earlier->action = removeVictim;
            break;
        case Remover::LaterRoutine:
            later->action = removeVictim;
            break;
        case Remover::Itself:
            victim->action = removeVictim;
            break;
    }
    StepFrames(3);

    ASSERT_GE(stepsAtRemoval, 0);
    EXPECT_EQ(victimSteps, stepsAtRemoval);
    // The others took a step in each of the four frames.
    EXPECT_EQ(earlierSteps, 5);
    EXPECT_EQ(laterSteps, 5);
    EXPECT_EQ(engine->Routines().RunningCount(), 2u);
}

// The names become part of the test names, so googletest needs them unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Removers, RoutineOwnerRemovalTest,
                         testing::Values(RemovalCase{"EveryFrameCall", Remover::EveryFrameCall},
                                         RemovalCase{"EarlierRoutine", Remover::EarlierRoutine},
                                         RemovalCase{"LaterRoutine", Remover::LaterRoutine},
                                         RemovalCase{"Itself", Remover::Itself},
                                         RemovalCase{"EarlierRoutineWithObject", Remover::EarlierRoutineWithObject}),
                         [](const testing::TestParamInfo<RemovalCase>& info) { return info.param.name; });

TEST_F(RoutineOwnerTest, StoppingOneOwnersRoutinesLeavesTheOthersRunningInStartOrder) {
    std::vector<std::string> log;
    // name is a parameter and is kept in each coroutine's own frame, while log is reached through
    // the closure, so named must outlive the steps of the routines it makes.
    auto named = [&log](std::string name) -> Routine {
        while (true) {
            log.push_back(name);
            co_await engine::NextFrame{};
        }
    };
    int unused = 0;
    const auto a = MakeStepper(unused);
    const auto b = MakeStepper(unused);
    const auto c = MakeStepper(unused);
    const auto a1 = a->StartRoutine(named("a1"));
    const auto b1 = b->StartRoutine(named("b1"));
    const auto a2 = a->StartRoutine(named("a2"));
    const auto c1 = c->StartRoutine(named("c1"));
    const auto b2 = b->StartRoutine(named("b2"));
    // Drops the entries from the first steps, which ran as the routines were started.
    log.clear();
    StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a2", "c1", "b2"}));

    b->StopAllRoutines();
    log.clear();
    StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "c1"}));
    EXPECT_FALSE(engine->Routines().IsRunning(b1));
    EXPECT_FALSE(engine->Routines().IsRunning(b2));
    EXPECT_TRUE(engine->Routines().IsRunning(a1) && engine->Routines().IsRunning(a2));

    // A routine started afterwards comes last; the handles of the stopped ones name it not.
    const auto b3 = b->StartRoutine(named("b3"));
    // b3 has the same owner, so a stale handle that matched it would end it here and its entry
    // would be lost from the log.
    b->StopRoutine(b1);
    b->StopRoutine(b2);
    log.clear();
    StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "c1", "b3"}));
    EXPECT_TRUE(engine->Routines().IsRunning(b3));
    EXPECT_TRUE(engine->Routines().IsRunning(c1));
}

TEST_F(RoutineOwnerTest, ARoutineStoppedByOneItStartedEndsAtItsNextWait) {
    int unused = 0;
    const auto outerOwner = MakeStepper(unused);
    const auto innerOwner = MakeStepper(unused);
    std::vector<std::string> log;
    auto inner = [&]() -> Routine {
        // Still inside the outer routine's step, which started this one.
        outerOwner->StopAllRoutines();
        while (true) {
            log.push_back("inner");
            co_await engine::NextFrame{};
        }
    };
    auto outer = [&]() -> Routine {
        // Given to another owner, so that the StopAllRoutines it calls ends outer without ending
        // inner too.
        innerOwner->StartRoutine(inner());
        log.push_back("outer goes on");
        co_await engine::NextFrame{};
        log.push_back("outer resumed");
    };
    // By the time StartRoutine returns, outer has been stopped and has reached its wait, so the
    // handle tests false.
    EXPECT_FALSE(outerOwner->StartRoutine(outer()));
    StepFrames(2);
    // One inner and the outer entry come from the start, the other two inner entries from the two
    // frames; "outer resumed" stays out.
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer goes on", "inner", "inner"}));
}

struct ConditionEnding {
    const char* name;
    std::function<void(const Ref<Stepper>&)> end;
    bool logs = false;
};

class RoutineConditionEndingTest : public RoutineOwnerTest, public testing::WithParamInterface<ConditionEnding> {};

TEST_P(RoutineConditionEndingTest, ARoutineEndedFromItsOwnConditionNeverResumes) {
    int unused = 0;
    const auto owner = MakeStepper(unused);
    int checks = 0;
    bool resumed = false;
    auto waiter = [&]() -> Routine {
        // Holds from the second check on, which ends the routine first.
        co_await engine::Until{[&] {
            // The first check keeps the routine waiting. The second ends it and, unless the ending
            // throws, still answers true, which would resume the routine if the engine acted on
            // the answer without looking whether the routine had ended.
            if (++checks < 2) return false;
            GetParam().end(owner);
            return true;
        }};
        resumed = true;
    };
    // Checked first in the pass, before the owner's other routine.
    owner->StartRoutine(waiter());
    owner->StartRoutine(owner->Run());
    StepFrames(3);
    // Three frames, yet no third check: an ended routine's condition isn't asked again.
    EXPECT_EQ(checks, 2);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(Logged(engine::LogLevel::Error, "check failed"), GetParam().logs);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, RoutineConditionEndingTest,
    testing::Values(ConditionEnding{"StopsItsOwnersRoutines", [](const Ref<Stepper>& s) { s->StopAllRoutines(); }},
                    ConditionEnding{"RemovesItsOwner", [](const Ref<Stepper>& s) { engine::RemoveNow(s); }},
                    ConditionEnding{"Throws", [](const Ref<Stepper>&) { throw std::runtime_error("check failed"); },
                                    true}),
    [](const testing::TestParamInfo<ConditionEnding>& info) { return info.param.name; });

}  // namespace

// Nothing is registered by name, as the tests reach these components through typed references.
DROPSTEP_REFLECT_CLASS(Stepper, "Tests.Stepper", engine::Component) {}
DROPSTEP_REFLECT_CLASS(FrameAction, "Tests.FrameAction", engine::Component) {}
