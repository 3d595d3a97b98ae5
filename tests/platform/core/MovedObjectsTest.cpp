// The engine's record of moved objects: each once, in the order they first moved, without
// the objects that went away meanwhile, however many did and whatever outlives what.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

class MovedObjectsTest : public testing_support::EngineTest {
protected:
    std::vector<std::string> TakeNames() {
        std::vector<engine::SceneObject*> moved;
        engine->TakeMovedObjects(moved);
        std::vector<std::string> names;
        for (const auto* o : moved) names.push_back(o->Name());
        return names;
    }
};

// Removed and released, removed but still held, or left: of a hundred moved objects,
// those that remain come out in the order they moved, also once most have gone (the list
// closes the holes they leave as it goes).
TEST_F(MovedObjectsTest, ObjectsRemovedBeforeTheCollectionAreLeftOut) {
    std::vector<engine::Ref<engine::SceneObject>> objects;
    for (int i = 0; i < 100; ++i) objects.push_back(MakeObject(std::to_string(i)));
    TakeNames();
    std::vector<std::string> expected;
    for (int i = 0; i < 100; ++i) {
        objects[i]->Transform().SetPosition({static_cast<float>(i), 0, 0});
        if (i % 5 == 0) expected.push_back(std::to_string(i));
    }
    std::vector<std::shared_ptr<engine::SceneObject>> held;
    for (int i = 0; i < 100; ++i) {
        if (i % 5 == 0) continue;
        if (i % 2 == 0) held.push_back(objects[i].lock());  // removed, but still allocated
        engine::RemoveNow(objects[i]);
    }
    EXPECT_EQ(TakeNames(), expected);
    EXPECT_TRUE(TakeNames().empty());
    objects[5]->Transform().SetLocalScale({2, 2, 2});
    objects[0]->Transform().SetLocalPosition({1, 1, 1});
    EXPECT_EQ(TakeNames(), (std::vector<std::string>{"5", "0"}));
}

TEST_F(MovedObjectsTest, AnObjectMovedAndDestroyedWithoutTheEngineOwningItIsLeftOut) {
    {
        engine::SceneObject loose("loose");
        loose.Transform().SetPosition({1, 0, 0});
    }
    MakeObject("owned")->Transform().SetPosition({1, 0, 0});
    EXPECT_EQ(TakeNames(), std::vector<std::string>{"owned"});
}

// Objects held beyond their engine still carry their place in its list; neither order of
// going away touches what is gone (the sanitizer build checks).
TEST_F(MovedObjectsTest, ObjectsAndTheirEngineMayGoAwayInEitherOrder) {
    auto kept = MakeObject("kept").lock();
    kept->Transform().SetPosition({1, 0, 0});
    auto child = MakeObject("child", engine::Ref<engine::SceneObject>(kept)).lock();
    child->Transform().SetPosition({2, 0, 0});
    engine.reset();
    child.reset();
    kept->Transform().SetPosition({3, 0, 0});  // no engine: nothing records it
    kept.reset();
}

}  // namespace
