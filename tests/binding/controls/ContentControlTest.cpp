// Content controls show one value through the template of its runtime type.
#include <gtest/gtest.h>

#include "binding/controls/ContentControl.h"
#include "platform/ui/LayoutElement.h"
#include "tests/binding/controls/ControlsFixture.h"

using Tether::DynamicValue;
using Tether::Controls::ContentControl;
using Tether::Controls::DataTemplate;

namespace controls_tests {
namespace {

// Binds a content control to the value field of the data component. Tests register templates,
// change the value with Show and then look at the object the control displays.
class ContentControlTest : public ControlsTest {
protected:
    ContentControlTest() { Point(*content->ContentEndpoint(), dataObject, "value"); }

    // Appends to the template list, so the order of calls matters when two entries name the same
    // type. The entry is returned for further changes.
    std::shared_ptr<DataTemplate> Template(const std::string& type, const engine::Ref<engine::SceneObject>& object,
                                           bool caching = true) {
        auto entry = std::make_shared<DataTemplate>();
        entry->DataType = type;
        entry->Template->SetValue(object);
        entry->AllowCaching = caching;
        content->Templates().push_back(entry);
        return entry;
    }
    engine::Ref<engine::SceneObject> Shown() const { return content->CurrentSceneObject(); }
    // Frames long enough for a fixed step to run.
    void Show(DynamicValue value) {
        // The field is plain and announces nothing, so the control can notice a new value only
        // while frames run.
        data->value = std::move(value);
        StepFrames(1, 0.05);
    }

    engine::Ref<ContentControl> content = control->Add<ContentControl>();
    engine::Ref<engine::SceneObject> numberRow = MakeObject("NumberRow", templates);
};

TEST_F(ContentControlTest, TheFirstTemplateOfTheValuesTypeIsUsed) {
    // The shared row already has a BindingContext from the fixture; this second template needs its
    // own to receive the value.
    numberRow->Add<Tether::DataBinding::BindingContext>();
    Template("string", row);
    Template("string", numberRow);
    Show(DynamicValue(std::string("hello")));
    ASSERT_TRUE(Shown());
    // The name shows both that the first of the two string templates won and that a copy is
    // displayed, not the template itself.
    EXPECT_EQ(Shown()->Name(), "Row copy");
    EXPECT_EQ(Shown()->Find<Tether::DataBinding::BindingContext>()->Value(), DynamicValue(std::string("hello")));
}

TEST_F(ContentControlTest, CachedObjectsAreMadeOnceAndThenOnlySwitched) {
    numberRow->Add<Tether::DataBinding::BindingContext>();
    Template("string", row);
    Template("int32", numberRow);
    Show(DynamicValue(std::string("one")));
    const auto text = Shown();
    Show(DynamicValue(2));
    const auto number = Shown();
    Show(DynamicValue(std::string("three")));
    EXPECT_EQ(Shown(), text);
    // A cached object that is not shown stays a child, but is inactive and its context no longer
    // holds the old value.
    EXPECT_FALSE(number->IsActive());
    EXPECT_TRUE(number->Find<Tether::DataBinding::BindingContext>()->Value().IsNone());
    Show(DynamicValue(4));
    EXPECT_EQ(Shown(), number);
    // Four values were shown, yet there are two children: one for each template.
    EXPECT_EQ(control->ChildCount(), 2u);
}

TEST_F(ContentControlTest, WithoutCachingEachChangeMakesANewObject) {
    Template("string", row, false);
    Show(DynamicValue(std::string("one")));
    const auto first = Shown();
    Show(DynamicValue(std::string("two")));
    EXPECT_NE(Shown(), first);
    // The reference reads as empty once its object is destroyed, so this shows that the old object
    // is gone and not just hidden.
    EXPECT_FALSE(first);  // removed at the end of the frame
    EXPECT_EQ(control->ChildCount(), 1u);
}

TEST_F(ContentControlTest, AValueWithoutATemplateShowsNothingAndTheLayoutFollowsTheChild) {
    // The sizes are set on the template, so its copy carries them; the control's own layout
    // element is expected to repeat 40 and 300.
    auto sized = row->Add<engine::LayoutElement>();
    sized->SetMinHeight(40);
    sized->SetPreferredWidth(300);
    Template("string", row);
    Show(DynamicValue(std::string("sized")));
    const auto own = control->Find<engine::LayoutElement>();
    ASSERT_TRUE(own);
    EXPECT_EQ(own->MinHeight(), 40);
    EXPECT_EQ(own->PreferredWidth(), 300);
    // A float matches no entry, since only string is registered. Nothing is shown, but the
    // control's layout element stays enabled.
    Show(DynamicValue(1.5f));
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(own->Enabled());
}

}  // namespace
}  // namespace controls_tests
