/*
 * Looks up component singletons through Instance() and checks when an instance is found, created,
 * reported as a duplicate or refused, then checks which marker components live on across scene
 * loads. Results are read from the returned reference, the static InstanceCreated flag and the
 * captured log. The flag belongs to the singleton's type and not to the fixture. Where the silence
 * of a later lookup matters, the log is cleared first, so that only new entries count.
 */
#include <gtest/gtest.h>

#include "gameplay/DontDestroyMarker.h"
#include "gameplay/Singleton.h"
#include "gameplay/StayLoaded.h"
#include "platform/reflect/Registration.h"
#include "tests/support/EngineFixture.h"

using engine::LogLevel;
using engine::SceneObject;

// The quitting flag of a singleton type is final for the process, so each case that
// removes an instance uses a type of its own.
#define TEST_SINGLETON(Name)              \
    class Name : public Singleton<Name> { \
        DROPSTEP_OBJECT(Name)             \
    };                                    \
    DROPSTEP_REFLECT_CLASS(Name, "Tests." #Name, engine::Component) {}

namespace singleton_tests {

// The registered name, "Tests." plus the class name, is what log messages and the created object's
// name show, as in "(singleton) Tests.CreatedService".
TEST_SINGLETON(PlacedService)
TEST_SINGLETON(CreatedService)
TEST_SINGLETON(DuplicatedService)
TEST_SINGLETON(RemovedService)

namespace {

class SingletonTest : public testing_support::EngineTest {
protected:
    void LoadEmptyScene(const std::string& name) {
        // The scene's builder makes nothing, so a component found after Open was carried over from
        // before the load.
        engine->Scenes().RegisterScene(name, [] {});
        engine->Scenes().Open(name);
    }
};

TEST_F(SingletonTest, APlacedInstanceIsFoundAndUsedInPlace) {
    auto placed = MakeObject("Services")->Add<PlacedService>();
    // Adding the component does not raise the flag; the first Instance() call, which finds the
    // placed component, does.
    EXPECT_FALSE(PlacedService::InstanceCreated);
    EXPECT_EQ(PlacedService::Instance(), placed);
    EXPECT_TRUE(Logged(LogLevel::Info, "[Singleton] Using instance already created: Services"));
    EXPECT_TRUE(PlacedService::InstanceCreated);
    // A placed instance stays an ordinary object of its scene, unlike one that Instance() has to
    // create itself.
    EXPECT_FALSE(engine::IsKeptAlive(placed->Owner()));

    log->Clear();
    EXPECT_EQ(PlacedService::Instance(), placed);
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(SingletonTest, AMissingInstanceIsCreatedOnAKeptAliveObject) {
    auto created = CreatedService::Instance();
    ASSERT_TRUE(created);
    EXPECT_EQ(created->Owner().Name(), "(singleton) Tests.CreatedService");
    EXPECT_TRUE(Logged(LogLevel::Info,
                       "[Singleton] An instance of Tests.CreatedService is needed in the scene, so "
                       "'(singleton) Tests.CreatedService (Dropstep.SceneObject)' was created with StayLoaded."));
    // This load brings no CreatedService of its own, so the two checks after it hold only if the
    // created object outlived the scene change.
    LoadEmptyScene("Elsewhere");
    EXPECT_TRUE(created);
    EXPECT_EQ(CreatedService::Instance(), created);
}

TEST_F(SingletonTest, DuplicatesAreReportedAndTheFirstIsReturnedWithoutTheFlag) {
    auto first = MakeObject("One")->Add<DuplicatedService>();
    MakeObject("Two")->Add<DuplicatedService>();
    EXPECT_EQ(DuplicatedService::Instance(), first);
    EXPECT_TRUE(Logged(LogLevel::Error,
                       "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                       "Reopening the scene might fix it."));
    // The lookup that meets two instances returns the first but leaves the flag down. The next
    // lookup is silent, returns the same one and raises the flag, so the error is logged once.
    EXPECT_FALSE(DuplicatedService::InstanceCreated);
    log->Clear();
    EXPECT_EQ(DuplicatedService::Instance(), first);
    EXPECT_TRUE(log->Entries().empty());
    EXPECT_TRUE(DuplicatedService::InstanceCreated);
}

TEST_F(SingletonTest, AfterAnyRemovalNoInstanceIsHandedOutAgain) {
    auto placed = MakeObject("Services")->Add<RemovedService>();
    EXPECT_EQ(RemovedService::Instance(), placed);
    engine::RemoveNow(placed->OwnerRef());
    // A fresh instance is present in the scene, yet both lookups return null: the removal has
    // already marked the type as quitting. The warning comes with each refused lookup, hence two
    // of them.
    MakeObject("Again")->Add<RemovedService>();
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(RemovedService::Instance());
    EXPECT_EQ(log->Count(LogLevel::Warning,
                         "[Singleton] Instance 'Tests.RemovedService' already destroyed on "
                         "application quit. Won't create again - returning null."),
              2u);
}

TEST_F(SingletonTest, OnlyTheFirstMarkerSurvivesAndTheNextTakesOverOnceItIsGone) {
    engine->Scenes().RegisterScene("WithMarker", [] { SceneObject::Create("Marked")->Add<DontDestroyMarker>(); });
    engine->Scenes().Open("WithMarker");
    auto first = DontDestroyMarker::Instance();
    ASSERT_TRUE(first);
    engine->Scenes().Open("WithMarker");  // its copy comes alive and removes its own object
    StepFrames(1);
    EXPECT_EQ(DontDestroyMarker::Instance(), first);
    EXPECT_EQ(engine::FindAllInScenes<DontDestroyMarker>().size(), 1u);
    EXPECT_TRUE(engine::IsKeptAlive(first->Owner()));

    // Removing the marker leaves no lasting mark on its type, unlike a Singleton: the lookup is
    // null until the next load brings a new marker, which then takes over.
    engine::RemoveNow(first->OwnerRef());
    EXPECT_FALSE(DontDestroyMarker::Instance());
    engine->Scenes().Open("WithMarker");
    EXPECT_TRUE(DontDestroyMarker::Instance());
}

TEST_F(SingletonTest, EveryStayLoadedCarrierSurvives) {
    engine->Scenes().RegisterScene("WithStay", [] { SceneObject::Create("Stay")->Add<Corvane::StayLoaded>(); });
    // No copy gives way to an earlier one: three loads leave three carriers, and the empty scene
    // neither adds nor removes one.
    for (int load = 0; load < 3; ++load) engine->Scenes().Open("WithStay");
    LoadEmptyScene("Other");
    EXPECT_EQ(engine::FindAllInScenes<Corvane::StayLoaded>().size(), 3u);
}

}  // namespace
}  // namespace singleton_tests
