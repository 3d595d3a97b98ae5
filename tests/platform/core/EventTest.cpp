#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "platform/reflect/Event.h"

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

// The home thread raises with no share of the list, so a list replaced while it raises must
// live until its raise is over, and be let go then.
TEST(EventTest, AListReplacedDuringARaiseAtHomeIsLetGoOnceTheRaiseEnds) {
    engine::Event<int> event;
    auto token = std::make_shared<int>(0);
    std::vector<long> useCountsSeen;
    engine::Subscription kept = event.Subscribe([token](int) {});
    std::optional<engine::Subscription> leaving;
    leaving = event.Subscribe([&, token](int) {
        leaving.reset();  // replaces the list being raised
        useCountsSeen.push_back(token.use_count());
    });
    event.Raise(1);
    // During the raise the replaced list still held both callables' copies of the token.
    EXPECT_EQ(useCountsSeen, (std::vector<long>{4}));
    // After it, only the current list's copy and ours remain.
    EXPECT_EQ(token.use_count(), 2);
}

// Nested raises at home where the innermost handler ends the event: every raise finishes
// the list it started with, and none touches the ended event.
TEST(EventTest, NestedRaisesSurviveTheEventEndingInTheInnermost) {
    auto event = std::make_unique<engine::Event<int>>();
    std::vector<int> heard;
    engine::Subscription first = event->Subscribe([&](int depth) {
        heard.push_back(depth);
        if (depth < 2) event->Raise(depth + 1);
    });
    engine::Subscription second = event->Subscribe([&](int depth) {
        heard.push_back(10 + depth);
        if (depth == 2) event.reset();
    });
    event->Raise(0);
    EXPECT_FALSE(event);
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 2, 12, 11, 10}));
}

// Edits on another thread while the home thread raises: the lists they replace outlive the
// home raises still reading them, and the home thread lets them go afterwards.
TEST(EventTest, EditsOnAnotherThreadWhileTheHomeThreadRaises) {
    engine::Event<int> event;
    SharedCounter staying, passing;
    event.Add(&staying, &SharedCounter::OnValue);
    auto token = std::make_shared<int>(0);
    constexpr int kRaises = 20000, kEdits = 2000;
    std::atomic<bool> started{false};
    std::thread editor([&] {
        started = true;
        for (int i = 0; i < kEdits; ++i) {
            event.Add(engine::HandlerKey::Token(&passing, token.get()),
                      [token, &passing](int v) { passing.OnValue(v); });
            event.Remove(engine::HandlerKey::Token(&passing, token.get()));
        }
    });
    while (!started) {}
    for (int i = 0; i < kRaises; ++i) event.Raise(i);
    editor.join();
    event.Raise(-1);
    EXPECT_EQ(staying.calls, kRaises + 1);
    EXPECT_EQ(event.ListenerCount(), 1u);
    EXPECT_EQ(token.use_count(), 1);  // every list that held the passing handler is gone
}

// Many threads subscribing and removing at once: every handler that stays is called once
// per raise, and none is lost or left empty.
TEST(EventTest, ConcurrentEditsNeitherLoseNorCorruptHandlers) {
    engine::Event<int> event;
    constexpr int kThreads = 8, kEach = 400;
    std::vector<SharedCounter> kept(kThreads * kEach), passing(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                event.Add(&kept[t * kEach + i], &SharedCounter::OnValue);
                event.Add(&passing[t], &SharedCounter::OnValue);
                if (i % 16 == 0) event.Raise(i);
                event.Remove(&passing[t], &SharedCounter::OnValue);
            }
        });
    for (auto& t : threads) t.join();
    ASSERT_EQ(event.ListenerCount(), static_cast<std::size_t>(kThreads * kEach));
    for (auto& counter : kept) counter.calls = 0;
    event.Raise(0);
    for (const auto& counter : kept) EXPECT_EQ(counter.calls, 1);
    for (auto& counter : passing) counter.calls = 0;
    event.Raise(0);
    for (const auto& counter : passing) EXPECT_EQ(counter.calls, 0);
}

TEST(EventTest, ConcurrentSubscriptionHandlesAreAllHonoured) {
    engine::Event<int> event;
    constexpr int kThreads = 8, kEach = 200;
    std::atomic<int> calls{0};
    std::vector<std::vector<engine::Subscription>> handles(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) handles[t].push_back(event.Subscribe([&](int) { calls.fetch_add(1); }));
            handles[t].resize(kEach / 2);  // the second half unsubscribes
        });
    for (auto& t : threads) t.join();
    event.Raise(1);
    EXPECT_EQ(calls, kThreads * kEach / 2);
    handles.clear();
    EXPECT_FALSE(event.HasListeners());
}

TEST(EventTest, ASubscriptionUnsubscribesWhenDestroyedOrMovedFrom) {
    engine::Event<int> event;
    std::vector<int> heard;
    {
        engine::Subscription first = event.Subscribe([&](int v) { heard.push_back(v); });
        engine::Subscription same = event.Subscribe([&](int v) { heard.push_back(-v); });
        event.Raise(1);
        engine::Subscription moved = std::move(first);  // still one subscription, now owned here
        EXPECT_FALSE(first.Active());
        EXPECT_TRUE(moved.Active());
        event.Raise(2);
        moved = std::move(same);  // the overwritten handle unsubscribes its callable
        event.Raise(3);
        EXPECT_EQ(event.ListenerCount(), 1u);
    }
    event.Raise(4);
    EXPECT_EQ(heard, (std::vector<int>{1, -1, 2, -2, -3}));
    EXPECT_FALSE(event.HasListeners());
}

TEST(EventTest, ASubscriptionMayOutliveItsEvent) {
    engine::Subscription handle;
    {
        engine::Event<> event;
        handle = event.Subscribe([] {});
    }
    EXPECT_TRUE(handle.Active());
    handle.Cancel();  // nothing left to remove
    EXPECT_FALSE(handle.Active());
}

// A handler unsubscribing through its own handle during the raise: the snapshot still
// calls the rest, and the next raise no longer calls it.
TEST(EventTest, AHandleMayBeCancelledDuringTheRaise) {
    engine::Event<int> event;
    int first = 0, second = 0;
    engine::Subscription own;
    own = event.Subscribe([&](int) {
        ++first;
        own.Cancel();
    });
    const engine::Subscription other = event.Subscribe([&](int) { ++second; });
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

}  // namespace
