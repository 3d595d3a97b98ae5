#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "platform/core/Event.h"

namespace {

struct Listener {
    int calls = 0;
    int last = 0;
    engine::Event<int>* event = nullptr;
    void OnValue(int v) {
        ++calls;
        last = v;
    }
    void Leave(int) {
        event->Remove(this, &Listener::Leave);
        ++calls;
    }
};

TEST(EventTest, SubscribersAreIdentifiedByObjectAndOperation) {
    engine::Event<int> event;
    Listener a, b;
    event.Add(&a, &Listener::OnValue);
    event.Add(&a, &Listener::OnValue);
    event.Add(&b, &Listener::OnValue);
    event.Raise(3);
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(b.calls, 1);
    event.Remove(&a, &Listener::OnValue);  // a fresh handler for the same pair
    event.Raise(4);
    EXPECT_EQ(a.calls, 3);
    event.Remove(&a, &Listener::OnValue);
    event.Remove(&a, &Listener::OnValue);  // nothing left: no effect
    event.Raise(5);
    EXPECT_EQ(a.calls, 3);
    EXPECT_EQ(b.last, 5);
}

TEST(EventTest, AListenerMayUnsubscribeWhileTheEventIsRaised) {
    engine::Event<int> event;
    Listener leaving, staying;
    leaving.event = &event;
    event.Add(&leaving, &Listener::Leave);
    event.Add(&staying, &Listener::OnValue);
    event.Raise(1);  // the snapshot still calls the second listener
    event.Raise(2);
    EXPECT_EQ(leaving.calls, 1);
    EXPECT_EQ(staying.calls, 2);
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(EventTest, ASnapshotCallsTheListenersOfItsMoment) {
    engine::Event<int> event;
    EXPECT_EQ(event.Snapshot(), nullptr);
    Listener early, late;
    event.Add(&early, &Listener::OnValue);
    const auto snapshot = event.Snapshot();
    event.Remove(&early, &Listener::OnValue);
    event.Add(&late, &Listener::OnValue);
    snapshot(7);
    EXPECT_EQ(early.calls, 1);
    EXPECT_EQ(early.last, 7);
    EXPECT_EQ(late.calls, 0);
}

TEST(EventTest, ConcurrentSubscriptionsAreNotLost) {
    engine::Event<int> event;
    constexpr int kThreads = 8, kEach = 200;
    std::vector<Listener> listeners(kThreads * kEach);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) event.Add(&listeners[t * kEach + i], &Listener::OnValue);
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(event.ListenerCount(), static_cast<std::size_t>(kThreads * kEach));
}

// A listener may end the event's owner while it is raised: the raise finishes its snapshot.
TEST(EventTest, AListenerMayEndTheEventWhileItIsRaised) {
    struct Owner {
        std::unique_ptr<engine::Event<int>> event = std::make_unique<engine::Event<int>>();
        void End(int) { event.reset(); }
    } owner;
    Listener after;
    engine::Event<int>& event = *owner.event;
    event.Add(&owner, &Owner::End);
    event.Add(&after, &Listener::OnValue);
    event.Raise(7);
    EXPECT_FALSE(owner.event);
    EXPECT_EQ(after.last, 7);
}

// Counts calls that may come from several threads.
struct SharedCounter {
    std::atomic<int> calls{0};
    void OnValue(int) { calls.fetch_add(1); }
};

// Raises on another thread read lists that the making thread keeps replacing; every
// replaced list must outlive the raises still reading it.
TEST(EventTest, RaisesOnAnotherThreadSurviveReplacedLists) {
    engine::Event<int> event;
    SharedCounter staying, passing;
    event.Add(&staying, &SharedCounter::OnValue);
    constexpr int kRaises = 20000, kEdits = 2000;
    std::atomic<bool> started{false};
    std::thread raiser([&] {
        started = true;
        for (int i = 0; i < kRaises; ++i) event.Raise(i);
    });
    while (!started) {}
    for (int i = 0; i < kEdits; ++i) {
        event.Add(&passing, &SharedCounter::OnValue);
        event.Raise(-1);
        event.Remove(&passing, &SharedCounter::OnValue);
    }
    raiser.join();
    EXPECT_EQ(staying.calls, kRaises + kEdits);
    EXPECT_GE(passing.calls, kEdits);
    EXPECT_EQ(event.ListenerCount(), 1u);
}

}  // namespace
