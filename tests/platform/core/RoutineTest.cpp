/*
 * Checks when routines resume and what ends them, stepping the engine by hand with chosen frame
 * lengths. StartRoutine runs the body up to its first wait and the engine's steps carry it on from
 * there, so a routine that waits a frame each time has taken one step more than the frames
 * stepped. The fixture's recorder owns the routines, except in the last test, whose component
 * starts its own.
 */
#include <gtest/gtest.h>

#include "platform/core/Routine.h"
#include "tests/platform/core/Recorder.h"
#include "tests/support/EngineFixture.h"

using core_tests::Recorder;
using engine::LogLevel;
using engine::Ref;
using engine::Routine;

namespace {

class RoutineTest : public testing_support::EngineTest {
protected:
    // Initialised while the fixture is constructed; the EngineTest base is built before it, so
    // MakeObject can be called here.
    Ref<Recorder> owner = MakeObject()->Add<Recorder>();
    std::vector<std::string> steps;
};

TEST_F(RoutineTest, TheFirstStepRunsInsideStartThenOneStepPerFrame) {
    auto body = [this]() -> Routine {
        steps.push_back("first");
        co_await engine::NextFrame{};
        steps.push_back("second");
        co_await engine::NextFrame{};
        steps.push_back("third");
    };
    const auto handle = owner->StartRoutine(body());
    EXPECT_EQ(steps, std::vector<std::string>{"first"});
    engine->Step(0.01);
    EXPECT_EQ(steps.back(), "second");
    engine->Step(0.01);
    EXPECT_EQ(steps.back(), "third");
    EXPECT_FALSE(engine->Routines().IsRunning(handle));
}

TEST_F(RoutineTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    // Coroutine lambdas keep their captures in the closure, so the closures must outlive
    // the routines: they are named here.
    bool game = false, real = false;
    auto gameWait = [&]() -> Routine {
        co_await engine::GameSeconds{1.0};
        game = true;
    };
    auto realWait = [&]() -> Routine {
        co_await engine::RealSeconds{1.0};
        real = true;
    };
    owner->StartRoutine(gameWait());
    owner->StartRoutine(realWait());
    engine::Time::SetScale(0.5f);
    // Eleven frames make 1.1 real seconds but 0.55 game seconds at half speed; ten more bring game
    // time to 1.05. Both waits are passed by a margin, so rounding in the sums of 0.1 can't decide
    // the test.
    StepFrames(11, 0.1);
    EXPECT_TRUE(real);
    EXPECT_FALSE(game);
    StepFrames(10, 0.1);
    EXPECT_TRUE(game);
}

TEST_F(RoutineTest, ConditionsAndOtherRoutinesAreAwaited) {
    bool open = false;
    std::vector<std::string>& log = steps;
    auto inner = [&]() -> Routine {
        co_await engine::Until{[&] { return open; }};
        log.push_back("inner done");
    };
    auto outer = [&]() -> Routine {
        const auto handle = owner->StartRoutine(inner());
        co_await handle;
        log.push_back("outer done");
    };
    owner->StartRoutine(outer());
    StepFrames(3);
    EXPECT_TRUE(log.empty());
    open = true;
    // Two frames leave room for outer to notice inner's end one frame after the condition came
    // true.
    StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"inner done", "outer done"}));
}

TEST_F(RoutineTest, AnAsyncOperationIsAwaited) {
    auto operation = std::make_shared<engine::PendingOperation>();
    bool resumed = false;
    auto waiter = [&]() -> Routine {
        co_await operation;
        resumed = true;
    };
    owner->StartRoutine(waiter());
    StepFrames(2);
    EXPECT_FALSE(resumed);
    operation->Complete();
    StepFrames(1);
    EXPECT_TRUE(resumed);
}

// Every ending here comes before a frame is stepped, so each start adds just the tick of its first
// step: 1, 2 and then 3.
TEST_F(RoutineTest, RoutinesEndOnStopWithTheComponentAndOnDeactivation) {
    int ticks = 0;
    auto ticker = [&]() -> Routine {
        while (true) {
            ++ticks;
            co_await engine::NextFrame{};
        }
    };
    const auto stopped = owner->StartRoutine(ticker());
    owner->StopRoutine(stopped);
    StepFrames(2);
    EXPECT_EQ(ticks, 1);

    owner->StartRoutine(ticker());
    owner->Owner().Deactivate();
    StepFrames(2);
    EXPECT_EQ(ticks, 2);

    owner->Owner().Activate();
    owner->StartRoutine(ticker());
    engine::RemoveNow(owner);
    StepFrames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(engine->Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
    // Filled in only when StartRoutine returns, after the first step has run; the body therefore
    // waits once before it uses the handle.
    engine::RoutineHandle self;
    int ticks = 0;
    auto body = [&]() -> Routine {
        while (true) {
            co_await engine::NextFrame{};
            if (++ticks == 2) owner->StopRoutine(self);
        }
    };
    self = owner->StartRoutine(body());
    StepFrames(5);
    EXPECT_EQ(ticks, 2);
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEnds) {
    // The closure is gone after this statement, which the coroutine can bear as it captures
    // nothing. The wait puts the throw into a frame's step.
    owner->StartRoutine([]() -> Routine {
        co_await engine::NextFrame{};
        throw std::runtime_error("routine failed");
    }());
    StepFrames(2);
    EXPECT_TRUE(Logged(LogLevel::Error, "routine failed"));
    EXPECT_EQ(engine->Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, DelayedCallsByNameRunOnceDueAndCanBeCancelled) {
    auto journal = owner->journal;
    owner->CallLater("Ping", 0.25f);
    EXPECT_TRUE(owner->HasPendingCall("Ping"));
    // Two frames reach 0.2 seconds, short of 0.25; the third, at 0.3, makes the call due.
    StepFrames(2, 0.1);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "r:Ping"), 0);
    StepFrames(1, 0.1);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "r:Ping"), 1);
    EXPECT_FALSE(owner->HasPendingCall("Ping"));

    owner->CallLater("Ping", 0.1f);
    owner->CancelCalls("Ping");
    StepFrames(3, 0.1);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "r:Ping"), 1);

    owner->CallLater("Missing", 0.1f);
    // No frame was stepped since CallLater, so the warning comes at once and not when the delay is
    // over.
    EXPECT_TRUE(Logged(LogLevel::Warning, "Delayed call to Tests.Recorder.Missing couldn't be called."));
}

}  // namespace

namespace {

// Starts a routine from its every-frame call on the first frame, recording the frames.
class StartsInUpdate : public engine::Component {
public:
    std::vector<std::int64_t>* frames = nullptr;
    void OnFrame() override {
        if (started) return;
        started = true;
        StartRoutine(Run());
    }
    engine::Routine Run() {
        frames->push_back(engine::Time::FrameCount());
        co_await engine::NextFrame{};
        frames->push_back(engine::Time::FrameCount());
        // Even a wait of zero seconds lasts until the next frame.
        co_await engine::GameSeconds{0};
        frames->push_back(engine::Time::FrameCount());
    }
    bool started = false;
};

TEST_F(RoutineTest, ARoutineStartedDuringAFrameTakesItsNextStepInTheNextFrame) {
    std::vector<std::int64_t> frames;
    MakeObject("starter")->Add<StartsInUpdate>()->frames = &frames;
    StepFrames(4);
    // Started in frame 0, with one entry for each of the next two; the fourth frame adds none, as
    // the routine has ended.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{0, 1, 2}));
}

}  // namespace
