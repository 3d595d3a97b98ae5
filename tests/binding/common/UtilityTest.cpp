/*
 * Checks which member name is taken from a selector, depending on the selector's shape. Two small
 * reflected classes supply a field, a computed property and a nested object to select from, and
 * one table pairs each selector with the name expected for it.
 */
#include <gtest/gtest.h>

#include "binding/common/PersistedObservables.h"
#include "binding/common/Utility.h"

using Tether::Common::PropertySelector;
using Tether::Common::Utility;

namespace utility_tests {

class Child : public engine::Object {
    DROPSTEP_OBJECT(Child)
public:
    std::string name;
};

class Model : public engine::Object {
    DROPSTEP_OBJECT(Model)
public:
    std::int32_t count = 0;
    std::shared_ptr<Child> child;
    std::int32_t Doubled() const { return count * 2; }
};

DROPSTEP_REFLECT_CLASS(Child, "Tests.Utility.Child", engine::Object) { type.Field<&Child::name>("name"); }
DROPSTEP_REFLECT_CLASS(Model, "Tests.Utility.Model", engine::Object) {
    type.Field<&Model::count>("count").Field<&Model::child>("child").Property<&Model::Doubled>("Doubled");
}

}  // namespace utility_tests

TEST(Utility, GetPropertyNameNamesTheMemberASelectorReads) {
    using utility_tests::Child;
    using utility_tests::Model;
    struct Case {
        PropertySelector selector;
        const char* name;
    };
    // A chain gives its last member, so child then name yields name. One conversion around a
    // member is looked through, but two are not and give an empty name, as does a selector of the
    // other kind, converted or not.
    const Case cases[] = {
        {PropertySelector::Member<&Model::count>(), "count"},
        {PropertySelector::Member<&Model::Doubled>(), "Doubled"},
        {PropertySelector::Member<&Model::child>().Then<&Child::name>(), "name"},
        {PropertySelector::Member<&Model::count>().Converted(), "count"},
        {PropertySelector::Member<&Tether::Common::ObservableInt::Value, Tether::Common::ObservableInt>(), "Value"},
        {PropertySelector::Other(), ""},
        {PropertySelector::Other().Converted(), ""},
        {PropertySelector::Member<&Model::count>().Converted().Converted(), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Utility::GetPropertyName(c.selector), c.name);
}
