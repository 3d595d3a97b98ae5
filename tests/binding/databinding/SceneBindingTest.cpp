// Bindings authored in a scene file run from the scene loader and the frame loop alone.
#include <gtest/gtest.h>

#include <filesystem>

#include "binding/databinding/BindingBehaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/serialize/SceneFiles.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "tests/binding/databinding/Models.h"
#include "tests/support/EngineFixture.h"

using tether_tests::Label;
using tether_tests::ViewModel;

namespace {

// The constructor loads the scene but runs no frame, so each test must step once before the
// bindings have copied anything.
class SceneBindingTest : public testing_support::EngineTest {
protected:
    SceneBindingTest() {
        // The path is derived from __FILE__, so the scene file has to stay in the same directory
        // as this source.
        const auto file = std::filesystem::path(__FILE__).parent_path() / "BoundUi.scene.json";
        engine::serialize::LoadSceneFile(file, engine->Scenes().ActiveScene());
    }

    // Compares the names of root objects only, and the first match decides even when it has no T.
    // The helpers below dereference the result at once, so the scene must keep roots named
    // ViewModel, Score, ChildTitle and NameInput.
    template <class T> engine::Ref<T> Find(const char* object) const {
        for (const auto& root : engine->Scenes().ActiveScene().Roots())
            if (root->Name() == object) return root->Find<T>();
        return nullptr;
    }

    std::shared_ptr<ViewModel> Model() const { return Find<Label>("ViewModel")->model; }
    std::string ScoreText() const { return Find<engine::Text>("Score")->GetText(); }
    std::string ChildText() const { return Find<engine::Text>("ChildTitle")->GetText(); }
    engine::Ref<engine::InputField> NameInput() const { return Find<engine::InputField>("NameInput"); }
};

}  // namespace

TEST_F(SceneBindingTest, AuthoredBindingsCopyTheViewModelIntoTheUi) {
    StepFrames(1);
    EXPECT_EQ(ScoreText(), "Score 5");
    EXPECT_EQ(ChildText(), "first");
    EXPECT_EQ(NameInput()->GetText(), "Ann");
    Model()->score->SetValue(12);
    StepFrames(1);
    EXPECT_EQ(ScoreText(), "Score 12");
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(SceneBindingTest, TheBindingsFollowAReplacedIntermediateObject) {
    StepFrames(1);
    auto replacement = std::make_shared<ViewModel>();
    replacement->title = "second";
    // Both replacements are plain assignments without a call to Notify, so the next frame has to
    // pick up the new objects by itself.
    Model()->child = replacement;
    Model()->score = std::make_shared<Tether::Common::ObservableInt>(40);
    StepFrames(1);
    EXPECT_EQ(ChildText(), "second");
    EXPECT_EQ(ScoreText(), "Score 40");
    // Changing the new child again shows that the binding now reads through it, rather than having
    // copied its title once.
    replacement->title = "third";
    StepFrames(1);
    EXPECT_EQ(ChildText(), "third");
}

TEST_F(SceneBindingTest, TheTwoWayBindingWritesTheInputBackToTheViewModel) {
    StepFrames(1);
    NameInput()->SetText("Bob");
    StepFrames(1);
    EXPECT_EQ(Model()->title, "Bob");
    Model()->title = "Cy";
    NameInput()->SetText("lost");  // both sides changed: the source wins
    StepFrames(1);
    EXPECT_EQ(NameInput()->GetText(), "Cy");
    EXPECT_EQ(Model()->title, "Cy");
}

// Stored files may write a setting as null, as files did when an absent setting was an
// absent observable: it loads as the empty setting.
class NullSettingsTest : public testing_support::EngineTest {};

TEST_F(NullSettingsTest, ANullSettingLoadsAsTheEmptyOne) {
    const auto file = std::filesystem::path(__FILE__).parent_path() / "NullSettings.scene.json";
    ASSERT_NO_THROW(engine::serialize::LoadSceneFile(file, engine->Scenes().ActiveScene()));
    StepFrames(1);
    // Stays null unless a root named Bindings turns up, which the assertion after the loop checks
    // before the reference is used.
    engine::Ref<engine::SceneObject> bindings;
    for (const auto& root : engine->Scenes().ActiveScene().Roots()) {
        if (root->Name() == "Title") {
            EXPECT_EQ(root->Find<Label>()->text, "Ann");
        }
        if (root->Name() == "Bindings") bindings = root;
    }
    ASSERT_TRUE(bindings);
    const auto behaviours = bindings->FindAll<Tether::DataBinding::BindingBehaviour>();
    // Must be an ASSERT, because the lines below index both behaviours.
    ASSERT_EQ(behaviours.size(), 2u);
    EXPECT_EQ(behaviours[0]->Binding()->ConverterName()->Value(), "");
    const auto& empty = *behaviours[1]->Binding()->SourceEndpoints().front();
    EXPECT_EQ(empty.Object()->Value(), nullptr);
    EXPECT_EQ(empty.ComponentName()->Value(), "");
    EXPECT_EQ(empty.Path()->Value(), "");
    EXPECT_EQ(behaviours[1]->Binding()->TargetEndpoints().front()->Path()->Value(), "text");
    // Looks at error entries alone, so a warning or an information entry would not fail the test.
    EXPECT_TRUE(log->Texts(engine::LogLevel::Error).empty());
}
