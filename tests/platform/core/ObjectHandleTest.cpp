// An engine object's handle reads as live until the object is destroyed, and never again,
// even once a later object takes the same entry of the table.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "platform/reflect/Object.h"
#include "platform/reflect/ObjectPool.h"
#include "platform/reflect/Ref.h"

namespace {

class Thing : public engine::EngineObject {
public:
    void Destroy() { MarkDestroyed(); }
};

TEST(ObjectHandle, TheEmptyHandleReadsAsDead) { EXPECT_FALSE(engine::ObjectHandle().IsLive()); }

TEST(ObjectHandle, AHandleReadsAsDeadOnceItsObjectIsDestroyedOrGone) {
    auto destroyed = std::make_shared<Thing>();
    auto gone = std::make_shared<Thing>();
    const engine::ObjectHandle destroyedHandle = destroyed->Handle();
    const engine::ObjectHandle goneHandle = gone->Handle();
    EXPECT_TRUE(destroyedHandle.IsLive());
    EXPECT_TRUE(goneHandle.IsLive());

    destroyed->Destroy();
    EXPECT_FALSE(destroyedHandle.IsLive());
    EXPECT_EQ(destroyed->Handle(), engine::ObjectHandle());
    destroyed->Destroy();  // a second time changes nothing
    destroyed.reset();
    EXPECT_FALSE(destroyedHandle.IsLive());

    gone.reset();
    EXPECT_FALSE(goneHandle.IsLive());
}

// What a destructor sees of its own object, through a handle and a Ref.
class Watched : public engine::EngineObject {
public:
    ~Watched() override {
        *handleLive = handle.IsLive();
        *refLive = static_cast<bool>(engine::Ref<Watched>(this));
    }
    engine::ObjectHandle handle;
    bool* handleLive = nullptr;
    bool* refLive = nullptr;
};

// An object the engine made and nobody removed reads as none while its destructors run, as a
// weak reference to it does.
TEST(ObjectHandle, AnObjectReadsAsNoneWhileItsDestructorsRun) {
    bool handleLive = true;
    bool refLive = true;
    auto watched = engine::MakeObject<Watched>();
    watched->handle = watched->Handle();
    watched->handleLive = &handleLive;
    watched->refLive = &refLive;
    watched.reset();
    EXPECT_FALSE(handleLive);
    EXPECT_FALSE(refLive);
}

TEST(ObjectHandle, ALaterObjectInTheSameEntryIsNotTheOneHandled) {
    std::vector<std::shared_ptr<Thing>> things(8);
    for (auto& thing : things) thing = std::make_shared<Thing>();
    std::vector<engine::ObjectHandle> old;
    for (const auto& thing : things) old.push_back(thing->Handle());
    things.clear();
    // The lowest free entries are taken again, so these are the entries the old handles name.
    for (int i = 0; i < 8; ++i) things.push_back(std::make_shared<Thing>());
    for (std::size_t i = 0; i < old.size(); ++i) {
        EXPECT_FALSE(old[i].IsLive());
        EXPECT_TRUE(things[i]->Handle().IsLive());
        EXPECT_NE(things[i]->Handle(), old[i]);
    }
}

// More objects than one chunk of the table holds, made and destroyed from several threads.
TEST(ObjectHandle, HandlesStayTrueAcrossChunksAndThreads) {
    constexpr int kThreads = 4;
    constexpr int kEach = 20000;
    std::vector<std::thread> threads;
    std::vector<int> wrong(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &wrong] {
            std::vector<std::shared_ptr<Thing>> things;
            for (int i = 0; i < kEach; ++i) things.push_back(std::make_shared<Thing>());
            std::vector<engine::ObjectHandle> handles;
            for (const auto& thing : things) handles.push_back(thing->Handle());
            for (int i = 0; i < kEach; i += 2) things[i].reset();
            for (int i = 0; i < kEach; ++i) wrong[t] += handles[i].IsLive() != (i % 2 == 1);
        });
    }
    for (auto& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

}  // namespace
