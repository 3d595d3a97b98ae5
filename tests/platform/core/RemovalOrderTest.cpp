// Objects and components leave the hierarchy and the frame loop in constant time by emptying
// their place; these tests remove them in every order and moment that matters and check that
// what stays reads exactly as if the removed ones had never been there.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/reflect/Registration.h"
#include "tests/platform/core/Recorder.h"
#include "tests/support/EngineFixture.h"

using core_tests::Journal;
using core_tests::Recorder;
using engine::Ref;
using engine::SceneObject;

namespace {

using Names = std::vector<std::string>;

// A component that runs a given action in its frame call or its removal hook.
class Trigger : public engine::Component {
    DROPSTEP_OBJECT(Trigger)
public:
    std::function<void()> onFrame;
    std::function<void()> onRemove;
    void OnFrame() override {
        if (onFrame) onFrame();
    }
    void OnRemove() override {
        if (onRemove) onRemove();
    }
};

// Six siblings "0".."5", each with a recorder tagged with its name and then a trigger, either
// under one parent or as roots of the scene.
class RemovalOrderTest : public testing_support::EngineTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override { Build(); }

    // Removes what an earlier build left and builds the siblings anew.
    void Build() {
        for (const auto& root : std::vector<std::shared_ptr<SceneObject>>(engine->Scenes().ActiveScene().Roots()))
            engine::RemoveNow(*root);
        siblings.clear();
        if (UnderParent()) parent = MakeObject("parent");
        for (int i = 0; i < 6; ++i) {
            auto object = MakeObject(std::to_string(i), parent);
            auto recorder = object->Add<Recorder>();
            recorder->tag = object->Name();
            recorder->journal = journal;
            object->Add<Trigger>();
            siblings.push_back(object);
        }
        engine->Step(0.01);
        journal->clear();
    }

    bool UnderParent() const { return GetParam(); }

    const std::vector<std::shared_ptr<SceneObject>>& Listed() const {
        return UnderParent() ? parent->Children() : engine->Scenes().ActiveScene().Roots();
    }

    // The names in list order, checking on the way that each object's index and the
    // indexed lookups agree with the list.
    Names Remaining() const {
        Names names;
        const auto& listed = Listed();
        for (std::size_t i = 0; i < listed.size(); ++i) {
            EXPECT_EQ(listed[i]->SiblingIndex(), i) << listed[i]->Name();
            if (UnderParent()) {
                EXPECT_EQ(parent->Child(i).get(), listed[i].get());
            }
            if (!UnderParent() || listed[i]->Name() != "parent") names.push_back(listed[i]->Name());
        }
        if (UnderParent()) {
            EXPECT_EQ(parent->ChildCount(), names.size());
        }
        return names;
    }

    // The tags of the frame calls of one frame.
    Names FrameCalls() {
        journal->clear();
        engine->Step(0.01);
        Names calls;
        for (const auto& entry : *journal)
            if (entry.ends_with(":OnFrame")) calls.push_back(entry.substr(0, entry.find(':')));
        return calls;
    }

    Ref<SceneObject> parent;
    std::vector<Ref<SceneObject>> siblings;
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

struct RemovalCase {
    const char* name;
    std::vector<int> order;
};

TEST_P(RemovalOrderTest, WhatStaysKeepsItsOrderWhicheverOnesGo) {
    const RemovalCase cases[] = {
        {"first", {0}},
        {"last", {5}},
        {"middle", {2}},
        {"two apart", {1, 4}},
        {"back to front", {5, 4, 3, 2, 1, 0}},
        {"front to back", {0, 1, 2, 3, 4, 5}},
        {"inside out", {2, 3, 1, 4, 0, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        Names expected{"0", "1", "2", "3", "4", "5"};
        for (const int index : c.order) {
            engine::RemoveNow(siblings[static_cast<std::size_t>(index)]);
            std::erase(expected, std::to_string(index));
            EXPECT_EQ(Remaining(), expected);
        }
        EXPECT_EQ(FrameCalls(), expected);
        EXPECT_EQ(Remaining(), expected);
    }
}

TEST_P(RemovalOrderTest, AnObjectAddedAfterRemovalsTakesTheIndexAskedFor) {
    engine::RemoveNow(siblings[1]);
    engine::RemoveNow(siblings[3]);
    auto added = MakeObject("new", parent);
    added->SetSiblingIndex(UnderParent() ? 1 : 2);  // the scene's first root is the parent, if any
    if (UnderParent()) {
        EXPECT_EQ(Remaining(), (Names{"0", "new", "2", "4", "5"}));
    } else {
        added->SetSiblingIndex(1);
        EXPECT_EQ(Remaining(), (Names{"0", "new", "2", "4", "5"}));
    }
    siblings[4]->SetAsFirstSibling();
    EXPECT_EQ(Remaining(), (Names{"4", "0", "new", "2", "5"}));
}

TEST_P(RemovalOrderTest, ObjectsRemovedDuringAFrameAreNotCalledAgainAndTheRestAre) {
    // "2" removes one object called before it and one still to come, then itself.
    siblings[2]->Find<Trigger>()->onFrame = [this] {
        engine::RemoveNow(siblings[0]);
        engine::RemoveNow(siblings[4]);
        engine::RemoveNow(siblings[2]);
    };
    const Names calls = FrameCalls();
    EXPECT_EQ(calls, (Names{"0", "1", "2", "3", "5"}));
    EXPECT_EQ(Remaining(), (Names{"1", "3", "5"}));
    EXPECT_EQ(FrameCalls(), (Names{"1", "3", "5"}));
}

TEST_P(RemovalOrderTest, ADisabledComponentSkipsFramesUntilEnabledAgain) {
    siblings[1]->Find<Recorder>()->SetEnabled(false);
    siblings[3]->Deactivate();
    EXPECT_EQ(FrameCalls(), (Names{"0", "2", "4", "5"}));
    siblings[1]->Find<Recorder>()->SetEnabled(true);
    siblings[3]->Activate();
    const Names calls = FrameCalls();
    EXPECT_EQ(Names(calls.begin(), calls.begin() + 4), (Names{"0", "2", "4", "5"}));
    EXPECT_EQ(calls.size(), 6u);  // the two that came back join at the end of the list
}

INSTANTIATE_TEST_SUITE_P(Siblings, RemovalOrderTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "UnderAParent" : "SceneRoots";
                         });

class TeardownRemovalTest : public testing_support::EngineTest {};

TEST_F(TeardownRemovalTest, ARemovalHookMayRemoveOrRescueObjectsOfTheSameTeardown) {
    auto root = MakeObject("root");
    auto doomed = MakeObject("doomed", root);
    auto rescued = MakeObject("rescued", root);
    auto grandchild = MakeObject("grandchild", doomed);
    auto journal = std::make_shared<Journal>();
    for (const auto& object : {doomed, rescued, grandchild}) {
        auto recorder = object->Add<Recorder>();
        recorder->tag = object->Name();
        recorder->journal = journal;
    }
    auto trigger = root->Add<Trigger>();
    trigger->onRemove = [&] {
        engine::RemoveNow(doomed);
        rescued->SetParent(nullptr);
    };
    engine->Step(0.01);

    engine::RemoveNow(root);

    EXPECT_FALSE(root);
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(grandchild);
    // Collected before the hook ran, the rescued object goes with the teardown it was part of.
    EXPECT_FALSE(rescued);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "doomed:OnRemove"), 1);
    EXPECT_EQ(std::count(journal->begin(), journal->end(), "grandchild:OnRemove"), 1);
    EXPECT_TRUE(engine->Scenes().ActiveScene().Roots().empty());
    engine->Step(0.01);
}

}  // namespace

DROPSTEP_REFLECT_CLASS(Trigger, "Tests.Trigger", engine::Component) {}
