#include <gtest/gtest.h>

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
    void Leave(int) { event->Remove(this, &Listener::Leave); ++calls; }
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

}  // namespace
