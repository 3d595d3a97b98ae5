// Style resources: lookups with defaults, bindings that write or apply resources, and the rules
// by which bindings re-apply.
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "styles/ResourceBinding.h"
#include "styles/ResourceDictionary.h"
#include "tests/support/EngineFixture.h"

using Hueset::ResourceBinding;
using Hueset::ResourceDictionary;
using Hueset::ResourceDictionaryType;

namespace {

// Supplies one dictionary holding the colour "accent" and one target carrying both an Image and a
// Text, so a binding has to pick its component by name.
class ResourceBindingTest : public testing_support::EngineTest {
protected:
    // The members are initialised before this body runs, so the dictionary already exists.
    ResourceBindingTest() { dictionary->Colors().Set("accent", {0, 0.5f, 1, 1}); }

    // Sets up a binding on the target but applies nothing yet; the tests step a frame to let it
    // start. The path names the property to write, and an empty path applies the resource to the
    // component as a whole.
    engine::Ref<ResourceBinding> Bind(ResourceDictionaryType type, const std::string& key, const std::string& component,
                                      const std::string& path) {
        const auto binding = target->Add<ResourceBinding>();
        binding->SetResource(type, key);
        binding->Target()->Object()->SetValue(target);
        binding->Target()->ComponentName()->SetValue(component);
        binding->Target()->Path()->SetValue(path);
        return binding;
    }

    engine::Ref<ResourceDictionary> dictionary = MakeObject("Styles")->Add<ResourceDictionary>();
    engine::Ref<engine::SceneObject> target = MakeObject("Target");
    engine::Ref<engine::Image> image = target->Add<engine::Image>();
    engine::Ref<engine::Text> text = target->Add<engine::Text>();
};

}  // namespace

TEST_F(ResourceBindingTest, LookupsFallBackToEachTablesDefault) {
    using engine::reflect::Value;
    EXPECT_EQ(dictionary->GetColorOrDefault("accent"), (engine::Color{0, 0.5f, 1, 1}));
    // Keys are case-sensitive, so "Accent" misses and gives the colour table's default, black.
    EXPECT_EQ(dictionary->GetColorOrDefault("Accent"), engine::Color::Black());
    EXPECT_FLOAT_EQ(dictionary->GetColorBlockOrDefault("none").disabledColor.a, 128.0f / 255);
    EXPECT_EQ(dictionary->GetFontStyleOrDefault("none").FontSize(), 14);
    // Numbers outside the enumeration give no value and no keys instead of failing.
    EXPECT_TRUE(dictionary->GetOrDefault(static_cast<ResourceDictionaryType>(7), "accent").IsNone());
    EXPECT_TRUE(dictionary->GetKeys(static_cast<ResourceDictionaryType>(-1)).empty());
    EXPECT_EQ(dictionary->GetKeys(ResourceDictionaryType::Color), std::vector<std::string>{"accent"});
}

TEST_F(ResourceBindingTest, AColourIsWrittenAtStartAndRestoredAfterAnotherComponentChangesIt) {
    Bind(ResourceDictionaryType::Color, "accent", "Image", "color");
    StepFrames(1);
    EXPECT_EQ(image->GetColor(), (engine::Color{0, 0.5f, 1, 1}));
    // The binding has already written once; a change from elsewhere is overwritten with the
    // resource during the next frame.
    image->SetColor(engine::Color::White());
    StepFrames(1);
    EXPECT_EQ(image->GetColor(), (engine::Color{0, 0.5f, 1, 1}));
}

TEST_F(ResourceBindingTest, AnAbsentKeyWritesTheDefaultColour) {
    Bind(ResourceDictionaryType::Color, "missing", "Image", "color");
    StepFrames(1);
    EXPECT_EQ(image->GetColor(), engine::Color::Black());
}

TEST_F(ResourceBindingTest, ValidationReappliesEveryBindingOnceAndRecordsTheStamp) {
    const auto binding = Bind(ResourceDictionaryType::Color, "accent", "Image", "color");
    StepFrames(2);
    dictionary->Colors().Set("accent", {1, 0, 0, 1});
    // No frame is stepped before the check below, so Validate itself has to reach the binding and
    // apply the new colour.
    dictionary->Validate();
    EXPECT_EQ(image->GetColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(binding->TimeStamp(), dictionary->TimeStamp());

    // An equal stamp does not re-apply; a newer one does, at the next update.
    dictionary->Colors().Set("accent", {0, 1, 0, 1});
    // Set does not advance the dictionary's stamp. The stamps remain equal, and two frames pass
    // with the image still red.
    StepFrames(2);
    EXPECT_EQ(image->GetColor(), (engine::Color{1, 0, 0, 1}));
    // One above the recorded stamp is enough to count as newer, so the green stored earlier is
    // written in the next frame.
    dictionary->SetTimeStamp(binding->TimeStamp() + 1);
    StepFrames(1);
    EXPECT_EQ(image->GetColor(), (engine::Color{0, 1, 0, 1}));
}

TEST_F(ResourceBindingTest, AFontStyleAppliesEverySettingAndItsColourToTheText) {
    Hueset::SimpleFontStyle style;
    style.SetFont("DejaVuSans");
    style.SetFontSize(30);
    style.SetFontStyle(engine::TextStyle::Bold);
    style.SetAlignment(engine::TextAlignment::Centre);
    style.SetLineSpacing(1.5f);
    style.SetColor({0.2f, 0.3f, 0.4f, 1});
    dictionary->FontStyles().Set("title", style);
    // With the empty path the style is applied to the Text as a whole, its colour included, so no
    // separate colour binding is needed.
    Bind(ResourceDictionaryType::FontData, "title", "Text", "");
    StepFrames(1);
    EXPECT_EQ(text->Font(), "DejaVuSans");
    EXPECT_EQ(text->FontSize(), 30);
    EXPECT_EQ(text->Style(), engine::TextStyle::Bold);
    EXPECT_EQ(text->Alignment(), engine::TextAlignment::Centre);
    EXPECT_FLOAT_EQ(text->LineSpacing(), 1.5f);
    EXPECT_EQ(text->GetColor(), (engine::Color{0.2f, 0.3f, 0.4f, 1}));

    style.Apply(MakeObject("No text").get());  // nothing to style: nothing happens
}

TEST_F(ResourceBindingTest, WithoutADictionaryNothingIsWrittenAndTheSearchRepeats) {
    // Removed before the binding is made, so its first search finds no dictionary and the image
    // keeps its white.
    engine::RemoveNow(dictionary->OwnerRef());
    const auto binding = Bind(ResourceDictionaryType::Color, "accent", "Image", "color");
    StepFrames(1);
    EXPECT_EQ(image->GetColor(), engine::Color::White());
    const auto late = MakeObject("Late")->Add<ResourceDictionary>();
    late->SetDefaultColor({0, 0, 1, 1});
    // Called directly, without a frame, this searches again and finds the new dictionary. That one
    // has no "accent", so its default colour, blue, is what gets written.
    binding->UpdateTarget();
    EXPECT_EQ(image->GetColor(), (engine::Color{0, 0, 1, 1}));
}
