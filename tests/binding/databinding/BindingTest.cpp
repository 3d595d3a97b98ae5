#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "platform/serialize/Instantiate.h"
#include "tests/binding/databinding/BindingFixture.h"

using engine::LogLevel;
using Tether::DynamicValue;
using Tether::DataBinding::Binding;
using Tether::DataBinding::BindingDirections;
using Tether::DataBinding::BindingEndpoint;
using tether_tests::BindingTest;
using tether_tests::Label;

namespace {
constexpr const char* kIntToString = "Tether.DataBinding.Converters.IntToStringConverter";
}

TEST_F(BindingTest, TheFirstFrameCopiesTheSourceEvenWhenUnchanged) {
    source->text = "hello";
    Bind("text", "text");
    StepFrames(1);
    EXPECT_EQ(target->text, "hello");
    // The test does not activate the binding itself; the behaviour has done so by the end of the
    // first frame.
    EXPECT_TRUE(behaviour->Binding()->IsActive());
}

TEST_F(BindingTest, SourceToTargetNeverUndoesAHandEditedTargetUntilTheSourceChanges) {
    source->text = "s";
    Bind("text", "text");
    StepFrames(1);
    // One way, the target is not compared with the source. Three frames leave "edited" in place,
    // and the next write comes when the source's own value changes.
    target->text = "edited";
    StepFrames(3);
    EXPECT_EQ(target->text, "edited");
    source->text = "s2";
    StepFrames(1);
    EXPECT_EQ(target->text, "s2");
}

TEST_F(BindingTest, TargetToSourceWritesTheSources) {
    // The source's number is still 0, so the 8 found there later must have come from the target.
    target->number = 8;
    Bind("number", "number").SetBindingDirection(BindingDirections::TargetToSource);
    StepFrames(1);
    EXPECT_EQ(source->number, 8);
}

TEST_F(BindingTest, BothWritesATargetChangeBackAndLetsTheSourceWinATie) {
    source->text = "s";
    Bind("text", "text").SetBindingDirection(BindingDirections::Both);
    // Two frames settle both sides: the first writes "s" to the target, and the second lets the
    // target's own reading of it be accepted before the edit.
    StepFrames(2);
    target->text = "from target";
    StepFrames(1);
    EXPECT_EQ(source->text, "from target");
    // Lets the text just written back settle as the source's value, so the tie below starts with
    // neither side having a pending change.
    StepFrames(1);
    source->text = "source wins";
    target->text = "lost";
    StepFrames(1);
    EXPECT_EQ(target->text, "source wins");
    EXPECT_EQ(source->text, "source wins");
}

TEST_F(BindingTest, BothThroughAnInverseConverterLeavesTheSourcesUnchanged) {
    source->number = 42;
    auto& binding = Bind("number", "text");
    binding.SetBindingDirection(BindingDirections::Both);
    binding.ConverterName()->SetValue(kIntToString);
    StepFrames(1);
    EXPECT_EQ(target->text, "42");
    StepFrames(1);  // the targets see the written text as their own change and write it back
    EXPECT_EQ(source->number, 42);
    target->text = "abc";
    StepFrames(1);
    // "abc" is no number, and the inverse conversion turns it into 0 instead of leaving 42 in the
    // source.
    EXPECT_EQ(source->number, 0);
    StepFrames(1);  // the source's new value is a source change: it wins and reaches the target
    EXPECT_EQ(target->text, "0");
    // Text that does parse goes back as its number, 17.
    target->text = "17";
    StepFrames(1);
    EXPECT_EQ(source->number, 17);
}

TEST_F(BindingTest, TwoSourcesThroughAMultiValueConverterWriteTheProduct) {
    source->amount = 2.5;
    const auto second = MakeObject("Second")->Add<Label>();
    second->amount = 4;
    auto& binding = Bind("amount", "amount");
    // An endpoint wants the scene object, so the component hands over its owner.
    binding.SourceEndpoints().push_back(Endpoint(second->OwnerRef(), "Label", "amount"));
    binding.ConverterName()->SetValue("Tether.DataBinding.Converters.MultiDoubleToStringConverter");
    StepFrames(1);
    // 2.5 from the first source times 4 from the second gives 10, which ends up in a double field.
    EXPECT_EQ(target->amount, 10.0);
}

TEST_F(BindingTest, TwoSourcesWithoutAConverterLogAnErrorAndWriteNone) {
    source->text = "a";
    target->text = "old";
    // The two targets differ in kind on purpose: none empties the text field but cannot be stored
    // in an integer, so 5 stays.
    target->number = 5;
    auto& binding = Bind("text", "text");
    binding.SourceEndpoints().push_back(Endpoint(sourceObject, "Label", "number"));
    binding.TargetEndpoints().push_back(Endpoint(targetObject, "Label", "number"));
    StepFrames(1);
    EXPECT_EQ(target->text, "");
    EXPECT_EQ(target->number, 5);
    // A frame without a source change attempts no write and so logs nothing: the count is still
    // the two from the first frame.
    StepFrames(1);
    EXPECT_EQ(log->Count(LogLevel::Error, "No IMultiValueConverter provided."), 2u);  // once per target
    source->number = 1;
    StepFrames(1);
    // The changed source causes one more write to each of the two targets, taking the count from 2
    // to 4.
    EXPECT_EQ(log->Count(LogLevel::Error, "No IMultiValueConverter provided."), 4u);
}

TEST_F(BindingTest, AConverterOfTheWrongContractWritesNoneSilently) {
    source->text = "a";
    target->text = "old";
    // This converter can be made but does not fit a binding of one source. The result is none,
    // which empties the text, and unlike an unknown name it leaves no log entry.
    Bind("text", "text").ConverterName()->SetValue("Tether.DataBinding.Converters.RGBToColorConverter");
    StepFrames(1);
    EXPECT_EQ(target->text, "");
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(BindingTest, AnUnknownConverterIsReportedOnEveryWriteAndValuesPassUnconverted) {
    source->number = 3;
    Bind("number", "number").ConverterName()->SetValue("Tether.Nope");
    StepFrames(1);
    EXPECT_EQ(target->number, 3);
    source->number = 4;
    StepFrames(1);
    EXPECT_EQ(target->number, 4);
    // Two writes, of 3 and of 4, each try to make the converter again and each log once. Without a
    // converter the numbers pass through as they are.
    EXPECT_EQ(log->Count(LogLevel::Info, "Unable to create a converter of type 'Tether.Nope'."), 2u);
}

TEST_F(BindingTest, SettingTheConverterNameForcesAnUpdateThroughTheNewConverter) {
    source->number = 7;
    auto& binding = Bind("number", "text");
    StepFrames(1);
    EXPECT_EQ(target->text, "7");
    // The hand edit would survive ordinary updates, so its disappearance shows that setting the
    // name forces a write.
    target->text = "edited";
    binding.ConverterParameter()->SetValue("Level ");
    binding.ConverterName()->SetValue("Tether.DataBinding.Converters.PrependStringConverter");
    // No frame is stepped here: the update happens inside SetValue. The parameter was set
    // beforehand, so the new converter finds it.
    EXPECT_EQ(target->text, "Level 7");
    // The binding commits the name observable once it has dealt with it.
    EXPECT_FALSE(binding.ConverterName()->HasChanged());
    // Changing the parameter alone forces a write as well, with the source still at 7.
    binding.ConverterParameter()->SetValue("Stage ");
    EXPECT_EQ(target->text, "Stage 7");
}

TEST_F(BindingTest, AnInactiveBindingNeitherReadsNorWrites) {
    // No behaviour owns this binding, so it stays inactive until the test activates it.
    Binding binding;
    binding.SourceEndpoints().push_back(Endpoint(sourceObject, "Label", "text"));
    binding.TargetEndpoints().push_back(Endpoint(targetObject, "Label", "text"));
    source->text = "x";
    EXPECT_FALSE(binding.Update());
    // Forcing an update does not get round the inactive state.
    EXPECT_FALSE(binding.Update(true));
    EXPECT_EQ(target->text, "");
    // The source was not even refreshed, or its value would be "x".
    EXPECT_TRUE(binding.SourceEndpoints().front()->Value().IsNone());
    binding.SetIsActive(true);
    EXPECT_TRUE(binding.Update());
    EXPECT_EQ(target->text, "x");
    EXPECT_FALSE(binding.Update());
    binding.SetIsActive(false);
    binding.SetIsActive(true);
    // The return value tells whether something changed, not whether something was written, so a
    // forced write of the same text returns false.
    EXPECT_FALSE(binding.Update());  // forced: writes although nothing changed
    target->text = "edited";
    // Setting the flag to true while it is already true also forces the next update, which is what
    // overwrites "edited" although the source did not change.
    binding.SetIsActive(true);
    binding.Update();
    EXPECT_EQ(target->text, "x");
}

TEST_F(BindingTest, AConverterErrorEndsTheUpdateBeforeTheCommitAndRetriesNextFrame) {
    target->flag = true;
    // The source member is an object pointer that this test leaves null, which the converter turns
    // into false; the target starts as true to make the write visible.
    auto& binding = Bind("model", "flag");
    binding.SetBindingDirection(BindingDirections::Both);
    binding.ConverterName()->SetValue("Tether.DataBinding.Converters.NullToBoolConverter");
    StepFrames(1);
    EXPECT_FALSE(target->flag);  // no model: false
    // Reading the target side fails in the reverse conversion, before the targets are
    // committed, so they report the same change and fail again on every frame.
    EXPECT_EQ(log->Texts(LogLevel::Error).size(), 1u);
    // One error from the first frame and one from each of these two make three.
    StepFrames(2);
    EXPECT_EQ(log->Texts(LogLevel::Error).size(), 3u);
    // The commit was never reached, so the target's change is still pending.
    EXPECT_TRUE(binding.TargetEndpoints().front()->HasChanged());
}

TEST_F(BindingTest, DisposingABindingDisposesEveryEndpoint) {
    source->text = "a";
    auto& binding = Bind("text", "text");
    StepFrames(1);
    // This shared pointer keeps the endpoint alive past the behaviour, so its disposed state can
    // be looked at.
    const auto endpoint = binding.SourceEndpoints().front();
    EXPECT_FALSE(endpoint->Value().IsNone());
    engine::RemoveNow(behaviour);
    // Nothing disposes the endpoint directly: removing the behaviour disposes the binding, which
    // passes it on.
    EXPECT_TRUE(endpoint->Value().IsNone());
    EXPECT_EQ(endpoint->Path(), nullptr);
    EXPECT_FALSE(binding.ConverterName()->OnValueChanged.HasListeners());
}

TEST_F(BindingTest, ResetGivesOneSourceAndOneTargetOnTheOwnObject) {
    const auto object = MakeObject("Owner");
    const auto fresh = object->Add<Tether::DataBinding::BindingBehaviour>();
    // Called directly, standing for the engine's reset of a component's settings.
    fresh->OnSettingsReset();
    const auto& binding = *fresh->Binding();
    ASSERT_EQ(fresh->Binding()->SourceEndpoints().size(), 1u);
    ASSERT_EQ(fresh->Binding()->TargetEndpoints().size(), 1u);
    EXPECT_EQ(binding.ConverterName()->Value(), "");
    // The source starts on the object that carries the behaviour, not on an empty reference.
    EXPECT_EQ(fresh->Binding()->SourceEndpoints().front()->Object()->Value().get(), object.get());
    fresh->AddTarget();
    EXPECT_EQ(fresh->Binding()->TargetEndpoints().size(), 2u);
}

// The converter is made by the first write that needs it and kept; naming another type, or
// the same type again after another, makes a new one.
TEST_F(BindingTest, AConverterIsMadeOnceAndMadeAnewWhenRenamed) {
    source->number = 7;
    auto& binding = Bind("number", "text");
    binding.ConverterParameter()->SetValue("Level ");
    binding.ConverterName()->SetValue("Tether.DataBinding.Converters.PrependStringConverter");
    // Held, so a later converter cannot take the same address.
    const std::shared_ptr<engine::Object> first = binding.Converter().LockObject();
    ASSERT_NE(first, nullptr);
    source->number = 8;
    // The new number goes through the converter that already exists: the text becomes "Level 8"
    // while the object's address stays the same.
    StepFrames(2);
    EXPECT_EQ(target->text, "Level 8");
    EXPECT_EQ(binding.Converter().AsObject(), first.get());
    binding.ConverterName()->SetValue("Tether.DataBinding.Converters.IntToStringConverter");
    EXPECT_EQ(target->text, "8");
    const std::shared_ptr<engine::Object> second = binding.Converter().LockObject();
    EXPECT_NE(second, first);
    // Going back to the first type does not bring back the first converter. Both earlier objects
    // are still held, so the two address comparisons below cannot match by reuse of memory.
    binding.ConverterName()->SetValue("Tether.DataBinding.Converters.PrependStringConverter");
    EXPECT_EQ(target->text, "Level 8");
    EXPECT_NE(binding.Converter().AsObject(), second.get());
    EXPECT_NE(binding.Converter().AsObject(), first.get());
}

// A copy of a bound object carries the settings as they are now, whether they were given as
// plain values or changed through their observables.
TEST_F(BindingTest, ACopyCarriesTheCurrentSettings) {
    source->number = 6;
    const auto binder = MakeObject("Binder");
    behaviour = binder->Add<Tether::DataBinding::BindingBehaviour>();
    auto& binding = *behaviour->Binding();
    using Tether::DataBinding::BindingEndpoint;
    binding.SourceEndpoints().push_back(std::make_shared<BindingEndpoint>(sourceObject, "Label", "text"));
    binding.TargetEndpoints().push_back(std::make_shared<BindingEndpoint>(targetObject, "Label", "text"));
    // The endpoint was built with "text" and is changed afterwards; a copy taken from the
    // constructor's values would read the wrong field.
    binding.SourceEndpoints().front()->Path()->SetValue("number");
    binding.ConverterName()->SetValue("Tether.DataBinding.Converters.IntToStringConverter");
    const auto copy = engine::Instantiate(binder);
    auto& copied = *copy->Find<Tether::DataBinding::BindingBehaviour>()->Binding();
    ASSERT_NE(&copied, &binding);
    const auto& copiedSource = *copied.SourceEndpoints().at(0);
    const auto& copiedTarget = *copied.TargetEndpoints().at(0);
    // The bound objects lie outside the copied one, so the copy refers to the same source and
    // target and not to duplicates.
    EXPECT_EQ(copiedSource.Object()->Value(), sourceObject);
    EXPECT_EQ(copiedSource.Path()->Value(), "number");
    EXPECT_EQ(copiedTarget.Object()->Value(), targetObject);
    EXPECT_EQ(copiedTarget.ComponentName()->Value(), "Label");
    EXPECT_EQ(copied.ConverterName()->Value(), "Tether.DataBinding.Converters.IntToStringConverter");
    // With the original behaviour gone, the 6 that arrives in the target can only have been
    // written by the copy.
    engine::RemoveNow(behaviour);
    StepFrames(2);
    EXPECT_EQ(target->text, "6");
}

namespace {

// A binding of one plain field to another, its endpoints made from settings as a loaded file
// makes them, so it is compiled into its flat record at the first update.
struct FlatBinding {
    FlatBinding(const engine::Ref<engine::SceneObject>& source, const engine::Ref<engine::SceneObject>& target,
                const std::string& path) {
        // The plain-value constructor is used in place of the fixture's helper, which sets the
        // observables one by one.
        binding.SourceEndpoints().push_back(std::make_shared<BindingEndpoint>(source, "Label", path));
        binding.TargetEndpoints().push_back(std::make_shared<BindingEndpoint>(target, "Label", path));
        // No behaviour does this here, and Update would otherwise return false without reading.
        binding.SetIsActive(true);
    }
    // Read without asking for the lists to change, so the record stands.
    BindingEndpoint& Source() const { return *std::as_const(binding).SourceEndpoints().front(); }
    BindingEndpoint& Target() const { return *std::as_const(binding).TargetEndpoints().front(); }

    // Tests call Update on this directly but reach the endpoints through Source() and Target(). On
    // a non-const Binding, SourceEndpoints() asks for a list to change, which gives up the record.
    Binding binding;
};

}  // namespace

// Once compiled, the binding holds both endpoints itself (nothing else reaches them) and
// makes them again, with their settings and values, when asked for the lists.
TEST_F(BindingTest, ACompiledBindingReadsNoneAtOnceWhenItsComponentIsDestroyed) {
    source->number = 4;
    FlatBinding flat(sourceObject, targetObject, "number");
    EXPECT_TRUE(flat.binding.Update());
    EXPECT_EQ(target->number, 4);
    EXPECT_FALSE(flat.binding.Update());
    source->number = 5;
    EXPECT_TRUE(flat.binding.Update());
    EXPECT_EQ(target->number, 5);
    engine::RemoveNow(source);
    // The removal counts as one change, from 5 to none; the following update finds none again and
    // reports nothing.
    EXPECT_TRUE(flat.binding.Update());
    EXPECT_FALSE(flat.binding.Update());
    EXPECT_EQ(target->number, 5);  // none is no number: the target keeps its value
    // The endpoint made again must show the state the record had reached: none, and already
    // committed.
    EXPECT_TRUE(flat.Source().Value().IsNone());
    EXPECT_FALSE(flat.Source().HasChanged());
    EXPECT_EQ(flat.Source().Object()->Value(), sourceObject);
    EXPECT_EQ(flat.Source().Path()->Value(), "number");
    // Having looked at the endpoints does not make the binding see a change.
    EXPECT_FALSE(flat.binding.Update());
}

// A component made after the bound one was destroyed may take its memory and its entry in the
// table of live objects; the record still reads none, never the new component.
TEST_F(BindingTest, ACompiledBindingNeverReadsTheComponentMadeInPlaceOfItsOwn) {
    source->number = 4;
    FlatBinding flat(sourceObject, targetObject, "number");
    EXPECT_TRUE(flat.binding.Update());
    engine::RemoveNow(source);
    source = nullptr;  // nothing holds the old component's memory
    const engine::Ref<Label> later = sourceObject->Add<Label>();
    later->number = 9;
    EXPECT_TRUE(flat.binding.Update());
    EXPECT_FALSE(flat.binding.Update());
    EXPECT_EQ(target->number, 4);
    EXPECT_TRUE(flat.Source().Value().IsNone());
}

TEST_F(BindingTest, EndpointsMadeAgainCarryTheirValuesAndSettings) {
    source->amount = 2.5;
    FlatBinding flat(sourceObject, targetObject, "amount");
    flat.binding.Update();
    source->amount = -1.0;
    flat.binding.Update();
    EXPECT_EQ(target->amount, -1.0);
    // The value comes from the second update, so it is the latest one read and not the 2.5 seen at
    // first.
    EXPECT_EQ(flat.Source().Value(), DynamicValue(-1.0));
    EXPECT_FALSE(flat.Source().HasChanged());
    EXPECT_TRUE(flat.Target().Value().IsNone());  // a target is not read one way
    EXPECT_EQ(flat.Target().ComponentName()->Value(), "Label");
    source->amount = 3.0;
    // The binding goes on working after its endpoints have been looked at.
    EXPECT_TRUE(flat.binding.Update());
    EXPECT_EQ(target->amount, 3.0);
}

TEST_F(BindingTest, ACopyOfAHeldBindingCarriesItsEndpoints) {
    source->number = 3;
    const auto binder = MakeObject("Binder");
    behaviour = binder->Add<Tether::DataBinding::BindingBehaviour>();
    auto& binding = *behaviour->Binding();
    binding.SourceEndpoints().push_back(std::make_shared<BindingEndpoint>(sourceObject, "Label", "number"));
    binding.TargetEndpoints().push_back(std::make_shared<BindingEndpoint>(targetObject, "Label", "number"));
    // Two frames run before the copy is made, so the binding is copied in the state it has after
    // updating and not as it was set up.
    StepFrames(2);
    EXPECT_EQ(target->number, 3);
    const auto copy = engine::Instantiate(binder);
    const auto& copied = *copy->Find<Tether::DataBinding::BindingBehaviour>()->Binding();
    ASSERT_EQ(copied.SourceEndpoints().size(), 1u);
    EXPECT_EQ(copied.SourceEndpoints().front()->Path()->Value(), "number");
    EXPECT_EQ(copied.TargetEndpoints().front()->Object()->Value(), targetObject);
    // Removes the original, so the 8 has to come through the copied endpoints.
    engine::RemoveNow(behaviour);
    source->number = 8;
    StepFrames(2);
    EXPECT_EQ(target->number, 8);
}

TEST_F(BindingTest, ChangingAnEndpointSettingCompilesTheBindingAnew) {
    source->number = 4;
    source->amount = 7.0;
    FlatBinding flat(sourceObject, targetObject, "number");
    flat.binding.Update();
    flat.Source().Path()->SetValue("amount");  // a double read, converted into the target's number
    EXPECT_TRUE(flat.binding.Update());
    EXPECT_EQ(target->number, 7);
    const auto other = MakeObject("Other");
    other->Add<Label>()->amount = 9.0;
    // The path is still "amount", so the new object's 9.0 is read and arrives in the integer field
    // as 9.
    flat.Source().Object()->SetValue(other);
    EXPECT_TRUE(flat.binding.Update());
    EXPECT_EQ(target->number, 9);
    source->amount = 1.0;  // no longer read
    // The write of 1.0 goes to the former source, so nothing changes for the binding and the
    // target keeps 9.
    EXPECT_FALSE(flat.binding.Update());
    EXPECT_EQ(target->number, 9);
}

TEST_F(BindingTest, ACompiledBindingBothWaysCopiesEitherSide) {
    source->flag = true;
    FlatBinding flat(sourceObject, targetObject, "flag");
    flat.binding.SetBindingDirection(BindingDirections::Both);
    flat.binding.Update();
    EXPECT_TRUE(target->flag);
    target->flag = false;
    flat.binding.Update();  // the target's first read commits it: the source was written with it
    flat.binding.Update();
    EXPECT_FALSE(source->flag);
    source->flag = true;
    target->flag = false;  // a tie: the source wins
    EXPECT_TRUE(flat.binding.Update());
    EXPECT_TRUE(target->flag);
}

TEST_F(BindingTest, AnEndpointRefreshedByAnotherCallerIsReadThroughAgain) {
    source->number = 1;
    FlatBinding flat(sourceObject, targetObject, "number");
    flat.binding.Update();
    source->number = 2;
    EXPECT_TRUE(flat.Source().Refresh());  // seen and left uncommitted by another caller
    EXPECT_TRUE(flat.binding.Update());    // still a change for the binding, as before compiling
    EXPECT_EQ(target->number, 2);
    // The binding's update also commits, which ends the change the other caller had left pending.
    EXPECT_FALSE(flat.Source().HasChanged());
}

// The record compares bits first; a float of other bits but an equal value (0 and -0, two
// NaNs) is no change, as the endpoint's comparison has it.
TEST_F(BindingTest, ACompiledBindingComparesFloatsAsTheEndpointDoes) {
    source->amount = 0.0;
    FlatBinding flat(sourceObject, targetObject, "amount");
    flat.binding.Update();
    source->amount = -0.0;
    EXPECT_FALSE(flat.binding.Update());
    // The target still holds the positive zero, which shows that -0.0 was not written.
    EXPECT_FALSE(std::signbit(target->amount));
    source->amount = std::nan("1");
    // Going from zero to NaN is a real change and is written.
    EXPECT_TRUE(flat.binding.Update());
    EXPECT_TRUE(std::isnan(target->amount));
    source->amount = std::nan("2");
    // NaN is not equal to itself under ordinary comparison, so without this rule a NaN source
    // would be written again at each update.
    EXPECT_FALSE(flat.binding.Update());
    source->amount = 1.5;
    EXPECT_TRUE(flat.binding.Update());
    EXPECT_EQ(target->amount, 1.5);
}
