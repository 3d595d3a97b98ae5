// The text-input control's "text" is never set to none; other members and other spellings are.
#include <gtest/gtest.h>

#include "binding/databinding/MemberAccessor.h"
#include "platform/reflect/Registration.h"
#include "platform/ui/InputField.h"
#include "tests/support/EngineFixture.h"

using Tether::DynamicValue;
using Tether::DataBinding::MemberAccessor;

namespace tether_tests {

// A member type that keeps the dynamic value written into it as it came.
struct RawText {
    DynamicValue value;
};
const engine::reflect::TypeInfo& ReflectType(RawText*) {
    static const engine::reflect::TypeInfo type("Tests.RawText", engine::reflect::TypeKind::Reference);
    return type;
}

}  // namespace tether_tests

template <> struct engine::reflect::ValueTraits<tether_tests::RawText> {
    static void Store(const tether_tests::RawText& v, Value& out) { out = v.value; }
    static bool Load(const Value& value, tether_tests::RawText& v) {
        v.value = value;
        return true;
    }
};

namespace tether_tests {

// Derives from the text-input control; its "text" records what it is given.
class RecordingInput : public engine::InputField {
    DROPSTEP_OBJECT(RecordingInput)
public:
    RawText written;
    void Write(RawText text) { written = std::move(text); }
};

// The same member on a component that is no text-input control.
class RecordingLabel : public engine::Component {
    DROPSTEP_OBJECT(RecordingLabel)
public:
    RawText written;
    void Write(RawText text) { written = std::move(text); }
};

DROPSTEP_REFLECT_CLASS(RecordingInput, "Tests.RecordingInput", engine::Component) {
    type.WriteOnlyProperty<&RecordingInput::Write>("text");
}
DROPSTEP_REFLECT_CLASS(RecordingLabel, "Tests.RecordingLabel", engine::Component) {
    type.WriteOnlyProperty<&RecordingLabel::Write>("text");
}

}  // namespace tether_tests

namespace {

using TextInputRuleTest = testing_support::EngineTest;

template <class T> DynamicValue WrittenThrough(const engine::Ref<T>& component, const char* step) {
    component->written.value = DynamicValue("unset");
    MemberAccessor(DynamicValue(component.lock()), {step}).Set(DynamicValue());
    return component->written.value;
}

}  // namespace

TEST_F(TextInputRuleTest, NoneBecomesTheEmptyTextOnlyForTheInputsLowerCaseText) {
    const auto object = MakeObject("Form");
    const auto input = object->Add<tether_tests::RecordingInput>();
    const auto label = object->Add<tether_tests::RecordingLabel>();
    EXPECT_EQ(WrittenThrough(input, "text"), DynamicValue(std::string()));
    EXPECT_TRUE(WrittenThrough(input, "Text").IsNone());
    EXPECT_TRUE(WrittenThrough(label, "text").IsNone());
}

TEST_F(TextInputRuleTest, TheEnginesInputFieldTakesTextsAndNumbers) {
    const auto input = MakeObject("Form")->Add<engine::InputField>();
    MemberAccessor accessor(DynamicValue(input.lock()), {"text"});
    accessor.Set(std::int32_t{42});
    EXPECT_EQ(input->GetText(), "42");
    accessor.Set(DynamicValue());
    EXPECT_EQ(input->GetText(), "");
    EXPECT_TRUE(log->Entries().empty());
}
