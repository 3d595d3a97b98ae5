/*
 * Checks the object that follows a path of member names from a root instance and reads or writes
 * the last member, converting on a write. It listens to the objects along the path that give
 * notice of changes. Get notices by itself that an object along the path was replaced and binds
 * again, while Set writes to the instance found at the last binding. After a silent replacement a
 * write therefore reaches the old object until a read, or a notification naming the member, has
 * come in between.
 */
#include <gtest/gtest.h>

#include <memory>

#include "binding/controls/ObservableCollection.h"
#include "binding/databinding/MemberAccessor.h"
#include "platform/reflect/ValueTraits.h"
#include "tests/binding/databinding/Models.h"
#include "tests/support/EngineFixture.h"

using engine::LogLevel;
using Tether::DynamicValue;
using Tether::DataBinding::MemberAccessor;
using tether_tests::Label;
using tether_tests::ViewModel;

namespace {

// Gives each test its own model. The accessor's root shares that object, so fields set through vm
// are what the accessor sees, and its writes show up in vm.
class MemberAccessorTest : public testing_support::EngineTest {
protected:
    std::shared_ptr<ViewModel> vm = std::make_shared<ViewModel>();
    DynamicValue Root() const { return DynamicValue(vm); }
    std::size_t Count(LogLevel level, const std::string& text) const { return log->Count(level, text); }
};

}  // namespace

TEST_F(MemberAccessorTest, StepsResolveFieldsWithoutRegardToCaseAndFieldsWinOverProperties) {
    vm->count = 4;
    MemberAccessor accessor(Root(), {"Count"});  // the field "count" and the property "COUNT" both match
    EXPECT_EQ(accessor.Get(), DynamicValue(std::int32_t{4}));
    EXPECT_EQ(accessor.MemberType(), &engine::reflect::Int32Type());
    // No field matches this name in any letter case, so the lookup goes on to the property, which
    // gives 4 * 2 = 8.
    EXPECT_EQ(MemberAccessor(Root(), {"DOUBLED"}).Get(), DynamicValue(std::int32_t{8}));
}

TEST_F(MemberAccessorTest, ATwoStepPathReadsAndWritesAnObservablesValue) {
    vm->score->SetValue(3);
    MemberAccessor accessor(Root(), {"score", "Value"});
    EXPECT_EQ(accessor.Get(), DynamicValue(std::int32_t{3}));
    int notified = 0;
    struct Counter {
        int* n;
        void OnChanged(engine::Object*, std::string_view) { ++*n; }
    } counter{&notified};
    vm->score->PropertyChanged.Add(&counter, &Counter::OnChanged);
    accessor.Set(std::int32_t{7});
    EXPECT_EQ(vm->score->Value(), 7);
    // The write goes through the observable, so its listeners hear of it once.
    EXPECT_EQ(notified, 1);
    // The model belongs to the fixture and outlives this local counter, so the listener has to be
    // taken off before the counter goes out of scope.
    vm->score->PropertyChanged.Remove(&counter, &Counter::OnChanged);
}

TEST_F(MemberAccessorTest, AReadRebindsWhenAnIntermediateObjectWasReplaced) {
    MemberAccessor accessor(Root(), {"score", "Value"});
    const auto old = vm->score;
    // Replaced without a notification: the Get below has to discover it alone.
    vm->score = std::make_shared<Tether::Common::ObservableInt>(11);
    EXPECT_EQ(accessor.Get(), DynamicValue(std::int32_t{11}));
    accessor.Set(std::int32_t{12});
    EXPECT_EQ(vm->score->Value(), 12);
    // The write of 12 went to the new observable; the old one still has its initial 0.
    EXPECT_EQ(old->Value(), 0);
    EXPECT_FALSE(old->PropertyChanged.HasListeners());  // unsubscribed from the replaced observable
}

TEST_F(MemberAccessorTest, ANotificationNamingTheMemberRebindsAtOnceInAnyLetterCase) {
    MemberAccessor accessor(Root(), {"score", "Value"});
    const auto old = vm->score;
    vm->score = std::make_shared<Tether::Common::ObservableInt>();
    // This names no step of the path, so the accessor stays bound to the old observable.
    vm->Notify("OTHER");
    accessor.Set(std::int32_t{5});  // writes go to the instance held since the last rebind
    EXPECT_EQ(old->Value(), 5);
    // Matches the step "score" in spite of the letter case, so the next write goes to the new
    // observable without a Get in between.
    vm->Notify("SCORE");
    accessor.Set(std::int32_t{6});
    EXPECT_EQ(vm->score->Value(), 6);
    EXPECT_EQ(old->Value(), 5);
}

TEST_F(MemberAccessorTest, AnAbsentIntermediateObjectReadsNoneAndSkipsWritesSilently) {
    MemberAccessor accessor(Root(), {"child", "title"});
    EXPECT_TRUE(accessor.Get().IsNone());
    accessor.Set(std::string("x"));
    EXPECT_TRUE(log->Entries().empty());
    vm->child = std::make_shared<ViewModel>();
    vm->child->title = "kid";
    // The same accessor picks up the child that has appeared since; it need not be made again.
    EXPECT_EQ(accessor.Get(), DynamicValue("kid"));
}

TEST_F(MemberAccessorTest, AMissingMemberWarnsOncePerRebindNotPerRead) {
    const std::string warning = "Unable to find member named 'missing' on 'Tests.ViewModel'.";
    MemberAccessor accessor(Root(), {"child", "missing"});
    vm->child = std::make_shared<ViewModel>();
    // The child is absent when the accessor is made, so nothing can be missing on it yet. The
    // first read binds to the new child and warns; the other two reuse that result.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(accessor.Get().IsNone());
    EXPECT_EQ(Count(LogLevel::Warning, warning), 1u);
    // Another child instance means another binding, and so a second warning.
    vm->child = std::make_shared<ViewModel>();
    accessor.Get();
    EXPECT_EQ(Count(LogLevel::Warning, warning), 2u);
}

TEST_F(MemberAccessorTest, WritesConvertTowardsTheMembersDeclaredType) {
    MemberAccessor(Root(), {"title"}).Set(std::int32_t{5});
    EXPECT_EQ(vm->title, "5");
    MemberAccessor(Root(), {"ratio"}).Set(std::int32_t{5});
    EXPECT_EQ(vm->ratio, 5.0f);
    vm->count = 1;
    MemberAccessor(Root(), {"count"}).Set(std::string("5"));
    // Numbers turn into text and into floats, but text is not parsed into an integer: the write is
    // refused, the 1 stays and the refusal is logged.
    EXPECT_EQ(vm->count, 1);
    EXPECT_TRUE(Logged(LogLevel::Info, "Unable to convert 'string' to 'int32'."));
}

TEST_F(MemberAccessorTest, NoneIsDroppedForValueKindsAndWrittenToText) {
    vm->count = 2;
    MemberAccessor(Root(), {"count"}).Set(DynamicValue());
    // An integer cannot hold none, so the write is dropped, and without a log entry.
    EXPECT_EQ(vm->count, 2);
    EXPECT_TRUE(log->Entries().empty());
    vm->title = "t";
    MemberAccessor(Root(), {"title"}).Set(DynamicValue());
    EXPECT_EQ(vm->title, "");
}

TEST_F(MemberAccessorTest, AReadOnlyPropertyReadsAndRefusesEveryWrite) {
    vm->count = 3;
    MemberAccessor accessor(Root(), {"Doubled"});
    EXPECT_EQ(accessor.Get(), DynamicValue(std::int32_t{6}));
    accessor.Set(std::int32_t{1});
    accessor.Set(std::int32_t{1});
    // Two refused writes give two warnings, unlike a missing member, which is reported once per
    // binding.
    EXPECT_EQ(Count(LogLevel::Warning, "Property 'Doubled' does not have write access."), 2u);
}

TEST_F(MemberAccessorTest, AWriteOnlyPropertyWritesAndReadsNoneWithAWarningEachTime) {
    MemberAccessor accessor(Root(), {"secret"});
    EXPECT_EQ(accessor.MemberType(), &engine::reflect::Int32Type());  // the field, not the property
    // A name that matches exactly comes before the rule that fields win: "Secret" reaches the
    // property although the field "secret" matches when case is ignored.
    MemberAccessor property(Root(), {"Secret"});
    property.Set(std::int32_t{9});
    EXPECT_TRUE(property.Get().IsNone());
    EXPECT_TRUE(property.Get().IsNone());
    EXPECT_EQ(Count(LogLevel::Warning, "Property 'Secret' does not have read access."), 2u);
}

TEST_F(MemberAccessorTest, AGenericListThatDoesNotConvertIsReported) {
    vm->numbers = {1, 2};
    const DynamicValue list = MemberAccessor(Root(), {"numbers"}).Get();
    EXPECT_TRUE(MemberAccessor::IsGenericList(list));
    // The failed write leaves two entries, a warning about the list and the usual note on the
    // failed conversion.
    MemberAccessor(Root(), {"count"}).Set(list);
    EXPECT_TRUE(Logged(LogLevel::Warning, "Generic List Type"));
    EXPECT_TRUE(Logged(LogLevel::Info, "Unable to convert 'list<int32>' to 'int32'."));
}

TEST_F(MemberAccessorTest, OnlyTheEnginesListIsAGenericList) {
    EXPECT_TRUE(MemberAccessor::IsGenericList(&engine::reflect::TypeOf<std::vector<std::string>>()));
    // A collection of the binding library does not count, although it too holds many items of one
    // type.
    EXPECT_FALSE(MemberAccessor::IsGenericList(&Tether::Controls::ObservableCollection<std::int32_t>::StaticType()));
    EXPECT_FALSE(MemberAccessor::IsGenericList(&engine::reflect::StringType()));
    EXPECT_FALSE(MemberAccessor::IsGenericList(DynamicValue()));
}

TEST_F(MemberAccessorTest, EveryNotifyingStepIsSubscribedUntilDisposal) {
    MemberAccessor accessor(Root(), {"score", "Value"});
    // The constructor subscribes already, once on the root and once on the observable behind
    // "score".
    EXPECT_EQ(vm->PropertyChanged.ListenerCount(), 1u);
    EXPECT_EQ(vm->score->PropertyChanged.ListenerCount(), 1u);
    accessor.ChangeInstance(DynamicValue());
    EXPECT_FALSE(vm->PropertyChanged.HasListeners());
    EXPECT_FALSE(vm->score->PropertyChanged.HasListeners());
    // Sets the root again, so that Dispose has subscriptions to take off.
    accessor.ChangeInstance(Root());
    accessor.Dispose();
    EXPECT_FALSE(vm->PropertyChanged.HasListeners());
    EXPECT_FALSE(vm->score->PropertyChanged.HasListeners());
    EXPECT_TRUE(accessor.Instance().IsNone());
}

TEST_F(MemberAccessorTest, PathsStartOnComponentsAndSceneObjects) {
    const auto object = MakeObject("Holder");
    const auto label = object->Add<Label>();
    label->text = "hello";
    EXPECT_EQ(MemberAccessor(DynamicValue(label.lock()), {"text"}).Get(), DynamicValue("hello"));
    MemberAccessor name(DynamicValue(object.lock()), {"Name"});
    EXPECT_EQ(name.Get(), DynamicValue("Holder"));
    // Writing through the accessor renames the scene object itself.
    name.Set(std::string("Renamed"));
    EXPECT_EQ(object->Name(), "Renamed");
}

TEST_F(MemberAccessorTest, ADestroyedComponentReadsNone) {
    const auto object = MakeObject("Holder");
    const auto label = object->Add<Label>();
    label->number = 3;
    MemberAccessor accessor(DynamicValue(label.lock()), {"number"});
    EXPECT_EQ(accessor.Get(), DynamicValue(std::int32_t{3}));
    // The accessor was bound while the component lived, so the next read has to notice the removal
    // and not return the 3 it read before.
    engine::RemoveNow(label);
    EXPECT_TRUE(accessor.Get().IsNone());
    // Nothing is checked after this write; it has to return without failing although its component
    // is gone.
    accessor.Set(std::int32_t{4});
}
