// Delayed calls end with their component: a removed or cancelled component never gets the
// calls it had pending, also when an earlier call of the same frame removes it, while the
// others still get theirs in due order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Objects.h"
#include "platform/reflect/Registration.h"
#include "tests/platform/core/Recorder.h"
#include "tests/support/EngineFixture.h"

using core_tests::Journal;
using core_tests::Recorder;
using engine::Ref;

namespace {

// Its reflected method carries out the test's action.
class Striker : public engine::Component {
    DROPSTEP_OBJECT(Striker)
public:
    std::function<void()> action;
    void Strike() { action(); }
};

class DelayedCallsTest : public testing_support::EngineTest {
protected:
    // Recorders tagged "a", "b" and "c", writing into one journal.
    DelayedCallsTest() {
        for (const char* tag : {"a", "b", "c"}) {
            auto recorder = MakeObject(tag)->Add<Recorder>();
            recorder->tag = tag;
            recorder->journal = journal;
            recorders.push_back(recorder);
        }
    }
    std::vector<std::string> Pings() const {
        std::vector<std::string> pings;
        std::copy_if(journal->begin(), journal->end(), std::back_inserter(pings),
                     [](const std::string& line) { return line.ends_with(":Ping"); });
        return pings;
    }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::vector<Ref<Recorder>> recorders;
};

using Ending = std::function<void(const Ref<Recorder>&)>;

struct EndingCase {
    const char* name;
    Ending end;
};

class DelayedCallsEndingTest : public DelayedCallsTest, public testing::WithParamInterface<EndingCase> {};

TEST_P(DelayedCallsEndingTest, AnEndedComponentNeverGetsItsCallsAndTheOthersStillDo) {
    for (const auto& r : recorders) {
        r->CallLater("Ping", 0.15f);
        r->CallEvery("Ping", 0.35f, 0.2f);
    }
    GetParam().end(recorders[1]);
    StepFrames(6, 0.1);
    EXPECT_EQ(Pings(), (std::vector<std::string>{"a:Ping", "c:Ping", "a:Ping", "c:Ping", "a:Ping", "c:Ping"}));
}

TEST_P(DelayedCallsEndingTest, AComponentEndedByAnEarlierCallOfTheFrameNeverGetsItsCall) {
    auto striker = MakeObject("striker")->Add<Striker>();
    const Ref<Recorder> victim = recorders[1];
    striker->action = [&] { GetParam().end(victim); };
    // All due in the same frame; the strike is scheduled first, so it runs first.
    striker->CallLater("Strike", 0.05f);
    for (const auto& r : recorders) r->CallLater("Ping", 0.05f);
    StepFrames(2, 0.1);
    EXPECT_EQ(Pings(), (std::vector<std::string>{"a:Ping", "c:Ping"}));
}

INSTANTIATE_TEST_SUITE_P(
    Endings, DelayedCallsEndingTest,
    testing::Values(EndingCase{"Removed", [](const Ref<Recorder>& r) { engine::RemoveNow(r); }},
                    EndingCase{"ObjectRemoved", [](const Ref<Recorder>& r) { engine::RemoveNow(r->OwnerRef()); }},
                    EndingCase{"Cancelled", [](const Ref<Recorder>& r) { r->CancelCalls(); }},
                    EndingCase{"CancelledByName", [](const Ref<Recorder>& r) { r->CancelCalls("Ping"); }}),
    [](const testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

TEST_F(DelayedCallsTest, CancellingOneMethodKeepsTheComponentsOtherCalls) {
    auto striker = MakeObject("striker")->Add<Striker>();
    int strikes = 0;
    striker->action = [&] { ++strikes; };
    striker->CallEvery("Strike", 0.05f, 0.1f);
    recorders[0]->CallLater("Ping", 0.05f);
    striker->CancelCalls("Ping");  // names no call of the striker's
    EXPECT_TRUE(striker->HasPendingCall("Strike"));
    StepFrames(3, 0.1);
    EXPECT_EQ(strikes, 3);
    striker->CancelCalls("Strike");
    EXPECT_FALSE(striker->HasPendingCall("Strike"));
    StepFrames(2, 0.1);
    EXPECT_EQ(strikes, 3);
    EXPECT_EQ(Pings(), std::vector<std::string>{"a:Ping"});
}

}  // namespace

DROPSTEP_REFLECT_CLASS(Striker, "Tests.Striker", engine::Component) { type.Method<&Striker::Strike>("Strike"); }
