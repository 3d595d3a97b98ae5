/*
 * Checks how one endpoint turns a scene object, a component name and a member path into a value.
 * Refresh reads the member into Value and tells whether it differs from what Commit last accepted,
 * so a test that wants to see one particular change commits first. Update goes the other way and
 * writes into the member. The fields are set directly on the fixture's labels, which send no
 * notice, so a change shows when the endpoint is refreshed. Endpoints come either from the
 * fixture's helper, which sets three observables, or from the constructor taking plain settings,
 * and both have to behave alike.
 */
#include <gtest/gtest.h>

#include "platform/core/Objects.h"
#include "platform/ui/Text.h"
#include "tests/binding/databinding/BindingFixture.h"

using engine::LogLevel;
using Tether::DynamicValue;
using Tether::DataBinding::BindingEndpoint;
using tether_tests::BindingTest;
using tether_tests::Label;

using BindingEndpointTest = BindingTest;

TEST_F(BindingEndpointTest, RefreshReadsTheMemberAndReportsChangesUntilCommitted) {
    source->text = "a";
    const auto endpoint = Endpoint(sourceObject, "Label", "text");
    EXPECT_TRUE(endpoint->Refresh());
    EXPECT_EQ(endpoint->Value(), DynamicValue("a"));
    EXPECT_TRUE(endpoint->Commit());
    // The committed "a" is now the baseline, and reading "a" again is no change.
    EXPECT_FALSE(endpoint->Refresh());
    source->text = "b";
    EXPECT_TRUE(endpoint->Refresh());
}

TEST_F(BindingEndpointTest, AComponentWithoutAPathStandsForTheComponent) {
    const auto endpoint = Endpoint(sourceObject, "Label", "");
    EXPECT_TRUE(endpoint->Refresh());
    // With no member to read, the value is the component itself, so identity is compared and not
    // content.
    EXPECT_EQ(endpoint->Value().AsObject(), source.get());
}

TEST_F(BindingEndpointTest, TheComponentNameNoneResolvesThePathOnTheSceneObject) {
    // "None" and the empty name mean the same: the path starts on the scene object, not on a
    // component.
    EXPECT_TRUE(Endpoint(sourceObject, "None", "name")->Refresh());
    const auto onObject = Endpoint(sourceObject, "", "name");
    onObject->Refresh();
    EXPECT_EQ(onObject->Value(), DynamicValue("Source"));
}

TEST_F(BindingEndpointTest, AMissingComponentWarnsOnEveryRefreshAndReadsNone) {
    const auto endpoint = Endpoint(sourceObject, "Slider", "value");
    // A value is planted first, so the none seen below must come from the refresh and not from the
    // endpoint's initial state.
    endpoint->SetValue(DynamicValue(std::int32_t{1}));
    endpoint->Refresh();
    endpoint->Refresh();
    EXPECT_TRUE(endpoint->Value().IsNone());
    // Two refreshes give two warnings: the failed lookup is repeated and reported again, not
    // remembered.
    EXPECT_EQ(
        log->Count(LogLevel::Warning, "Binding: ComponentName 'Slider' not found on 'Source (Dropstep.SceneObject)'."),
        2u);
}

TEST_F(BindingEndpointTest, WithoutASceneObjectOrPathTheValueStaysAndNothingIsLogged) {
    // Unlike a component that cannot be found, settings that name nothing to read leave the
    // current value alone.
    const auto noObject = Endpoint(nullptr, "Label", "text");
    noObject->SetValue(DynamicValue("kept"));
    noObject->Refresh();
    EXPECT_EQ(noObject->Value(), DynamicValue("kept"));
    const auto noPath = Endpoint(sourceObject, "", "");
    noPath->SetValue(DynamicValue("kept"));
    noPath->Refresh();
    EXPECT_EQ(noPath->Value(), DynamicValue("kept"));
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(BindingEndpointTest, ChangingThePathAtRunTimeRebuildsTheAccessor) {
    source->text = "t";
    source->number = 4;
    const auto endpoint = Endpoint(sourceObject, "Label", "text");
    endpoint->Refresh();
    // Commits "t", so the change reported below can come only from the new path, which leads to 4.
    endpoint->Commit();
    endpoint->Path()->SetValue("number");
    EXPECT_TRUE(endpoint->Refresh());
    EXPECT_EQ(endpoint->Value(), DynamicValue(std::int32_t{4}));
}

TEST_F(BindingEndpointTest, ReplacingASettingObservableKeepsTheAccessorAndTheOldSubscription) {
    source->text = "t";
    const auto endpoint = Endpoint(sourceObject, "Label", "text");
    endpoint->Refresh();
    const auto old = endpoint->Path();
    // The new observable says "number", but swapping it in does not drop the accessor already
    // built for "text", so the refresh still reads "t".
    endpoint->SetPath(std::make_shared<Tether::Common::ObservableString>("number"));
    endpoint->Refresh();
    EXPECT_EQ(endpoint->Value(), DynamicValue("t"));
    old->SetValue("number");  // the old observable still drops the accessor
    endpoint->Refresh();
    // Both observables now say "number"; the rebuilt accessor reads that field, which this test
    // leaves at 0.
    EXPECT_EQ(endpoint->Value(), DynamicValue(std::int32_t{0}));
}

TEST_F(BindingEndpointTest, UpdateWritesThroughTheAccessorWithItsConversion) {
    const auto endpoint = Endpoint(targetObject, "Label", "text");
    // No refresh comes first: the write itself has to reach the member, and 42 becomes "42"
    // because the field is text.
    endpoint->Update(DynamicValue(std::int32_t{42}));
    EXPECT_EQ(target->text, "42");
    EXPECT_TRUE(endpoint->Value().IsNone());  // catches up at the next refresh
}

TEST_F(BindingEndpointTest, DisposeReturnsTheValueToNoneAndLetsGoOfTheSettings) {
    source->text = "a";
    const auto endpoint = Endpoint(sourceObject, "Label", "text");
    endpoint->Refresh();
    // Kept before disposal, because the endpoint gives up its path observable and Path() then
    // returns null.
    const auto path = endpoint->Path();
    int notified = 0;
    struct Counter {
        int* n;
        void OnChanged(engine::Object*, std::string_view) { ++*n; }
    } counter{&notified};
    // Added after the refresh, so the one notification counted is disposal taking the value from
    // "a" to none.
    endpoint->PropertyChanged.Add(&counter, &Counter::OnChanged);
    endpoint->Dispose();
    EXPECT_TRUE(endpoint->Value().IsNone());
    EXPECT_EQ(notified, 1);
    EXPECT_FALSE(path->OnValueChanged.HasListeners());
    EXPECT_EQ(endpoint->Path(), nullptr);
    // A disposed endpoint has nothing left to read and reports no change.
    EXPECT_FALSE(endpoint->Refresh());
}

// The endpoint holds its component through an engine handle, so removing the component (or
// the scene object carrying it) shows at the very next refresh, within the same frame: the
// value reads none, the change is reported, and nothing is read from the removed component.
TEST_F(BindingEndpointTest, ARemovedComponentReadsAsNoneAtTheNextRefresh) {
    struct Row {
        const char* name;
        bool removeObject;
    };
    for (const Row& row : {Row{"component", false}, Row{"scene object", true}}) {
        const auto object = MakeObject("Doomed");
        const auto label = object->Add<Label>();
        label->text = "alive";
        const auto endpoint = Endpoint(object, "Label", "text");
        endpoint->Refresh();
        // Accepts "alive", so the next reported change is the step to none.
        endpoint->Commit();
        if (row.removeObject)
            engine::RemoveNow(object);
        else
            engine::RemoveNow(label);
        EXPECT_TRUE(endpoint->Refresh()) << row.name;
        EXPECT_TRUE(endpoint->Value().IsNone()) << row.name;
        // None becomes the baseline like any other value, which is why the removal is reported
        // once.
        endpoint->Commit();
        EXPECT_FALSE(endpoint->Refresh()) << row.name << ": stays none";
    }
}

TEST_F(BindingEndpointTest, ABindingWhoseSourceComponentIsRemovedWritesNoneOnce) {
    source->number = 7;
    auto& binding = Bind("number", "text");
    // The first frame carries 7 into the text field; after it the test calls Update itself, to see
    // the return value.
    engine->Step(0.01);
    EXPECT_EQ(target->text, "7");
    engine::RemoveNow(source);
    EXPECT_TRUE(binding.Update());
    // None written to a text field empties it.
    EXPECT_EQ(target->text, "");
    target->text = "edited";
    EXPECT_FALSE(binding.Update()) << "the removed source no longer changes";
    EXPECT_EQ(target->text, "edited");
}

// Whatever reaches the member (a direct member for one step, an accessor chain for more) is
// built again from the new settings when any of the three changes.
TEST_F(BindingEndpointTest, ChangingAnySettingRebindsTheEndpoint) {
    // The values "s", 4, "t", "ui" and "deep" all differ, so the expected value shows which member
    // an endpoint has reached.
    source->text = "s";
    source->number = 4;
    target->text = "t";
    source->model = std::make_shared<tether_tests::ViewModel>();
    source->model->title = "deep";
    // A second component on the same object lets the component name change while object and path
    // stay as they are.
    sourceObject->Add<engine::Text>()->SetText("ui");
    struct Row {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing and get what
        // they need as arguments.
        void (*change)(BindingEndpoint& endpoint, const engine::Ref<engine::SceneObject>& other);
        DynamicValue expected;
    };
    const Row rows[] = {
        {"object", [](BindingEndpoint& e, const auto& other) { e.Object()->SetValue(other); }, DynamicValue("t")},
        {"component", [](BindingEndpoint& e, const auto&) { e.ComponentName()->SetValue("Text"); }, DynamicValue("ui")},
        {"path", [](BindingEndpoint& e, const auto&) { e.Path()->SetValue("number"); }, DynamicValue(std::int32_t{4})},
        {"path of two steps", [](BindingEndpoint& e, const auto&) { e.Path()->SetValue("model.title"); },
         DynamicValue("deep")},
    };
    for (const Row& row : rows) {
        // Made anew for each row, so one row's change does not carry over into the next.
        const auto endpoint = std::make_shared<BindingEndpoint>(sourceObject, "Label", "text");
        EXPECT_TRUE(endpoint->Refresh()) << row.name;
        EXPECT_EQ(endpoint->Value(), DynamicValue("s")) << row.name;
        endpoint->Commit();
        row.change(*endpoint, targetObject);
        EXPECT_TRUE(endpoint->Refresh()) << row.name;
        EXPECT_EQ(endpoint->Value(), row.expected) << row.name;
    }
}

// Settings given as plain values make no observable until one is asked for; it then holds
// the value as if set once on a fresh observable.
TEST_F(BindingEndpointTest, PlainSettingsMakeTheirObservablesOnRequest) {
    source->number = 3;
    const auto endpoint = std::make_shared<BindingEndpoint>(sourceObject, "Label", "number");
    // Read before the observables are asked for, so the endpoint works from the plain values
    // alone.
    EXPECT_TRUE(endpoint->Refresh());
    EXPECT_EQ(endpoint->Value(), DynamicValue(std::int32_t{3}));
    EXPECT_EQ(endpoint->Object()->Value(), sourceObject);
    EXPECT_EQ(endpoint->ComponentName()->Value(), "Label");
    EXPECT_EQ(endpoint->Path()->Value(), "number");
    EXPECT_TRUE(endpoint->Path()->HasChanged());
    // The endpoint listens to the observable it has just made; without that a later path change
    // would not rebind it.
    EXPECT_TRUE(endpoint->Path()->OnValueChanged.HasListeners());
}

// A plain field compared in place still sees a removed holder at once, for each kind of
// field compared that way.
TEST_F(BindingEndpointTest, AFieldComparedInPlaceReadsNoneOnceItsComponentIsRemoved) {
    // The four paths cover a string, an integer, a double and a bool.
    for (const char* path : {"text", "number", "amount", "flag"}) {
        const auto object = MakeObject("Doomed");
        const auto label = object->Add<Label>();
        label->text = "alive";
        label->number = 1;
        label->amount = 2.5;
        label->flag = true;
        const auto endpoint = std::make_shared<BindingEndpoint>(object, "Label", path);
        endpoint->Refresh();
        endpoint->Commit();
        // An unchanged field must compare equal first, or the change reported after the removal
        // would prove nothing.
        EXPECT_FALSE(endpoint->Refresh()) << path;
        engine::RemoveNow(label);
        EXPECT_TRUE(endpoint->Refresh()) << path;
        EXPECT_TRUE(endpoint->Value().IsNone()) << path;
    }
}

// A value set on the endpoint itself is replaced by the member's at the next refresh, even
// when the member did not change.
TEST_F(BindingEndpointTest, ARefreshReplacesAValueSetOnTheEndpoint) {
    source->number = 5;
    const auto endpoint = std::make_shared<BindingEndpoint>(sourceObject, "Label", "number");
    endpoint->Refresh();
    endpoint->Commit();
    endpoint->SetValue(DynamicValue(std::int32_t{9}));
    // The member still holds the committed 5, so nothing is reported, yet the 9 set by hand is
    // overwritten.
    EXPECT_FALSE(endpoint->Refresh());
    EXPECT_EQ(endpoint->Value(), DynamicValue(std::int32_t{5}));
}
