/*
 * Exercises the value converters through their two contracts, one value or a list of values, in
 * both directions. Converters are created by name through the type registry, so the tests need no
 * converter headers and also cover registration. Convert and ConvertMany create a fresh instance
 * per call, cast it to the wanted contract and pass on the result or the error. Tables cover the
 * regular results, and separate tests cover errors, culture and the contract each converter
 * offers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "binding/databinding/IMultiValueConverter.h"
#include "binding/databinding/IValueConverter.h"
#include "platform/core/Errors.h"
#include "platform/culture/CurrentCulture.h"
#include "platform/reflect/TypeInfo.h"

using Tether::DynamicValue;
using Tether::DataBinding::IMultiValueConverter;
using Tether::DataBinding::IValueConverter;

namespace {

enum class Way { ToTarget, ToSource };

// Adds the namespace prefix, so callers pass the bare class name. An unregistered name gives null,
// which the casts in the callers turn into a null contract pointer.
std::shared_ptr<engine::Object> Create(const std::string& name) {
    const auto* type = engine::reflect::TypeRegistry::FindByFullName("Tether.DataBinding.Converters." + name);
    return type ? type->Create() : nullptr;
}

// The shared pointer must live until the return, as the contract pointer does not own the
// converter. A null contract, from an unknown name or a multi-value converter, raises a
// logic_error instead of being dereferenced.
DynamicValue Convert(const std::string& name, Way way, const DynamicValue& value, const DynamicValue& parameter) {
    const auto converter = Create(name);
    const auto* single = dynamic_cast<const IValueConverter*>(converter.get());
    if (!single) throw std::logic_error(name + " is not a single-value converter");
    return way == Way::ToTarget ? single->ConvertToTarget(value, nullptr, parameter)
                                : single->ConvertToSource(value, nullptr, parameter);
}

// Same steps as Convert for the list contract, except that the parameter is none in every call.
DynamicValue ConvertMany(const std::string& name, Way way, const std::vector<DynamicValue>& values) {
    const auto converter = Create(name);
    const auto* multi = dynamic_cast<const IMultiValueConverter*>(converter.get());
    if (!multi) throw std::logic_error(name + " is not a multi-value converter");
    return way == Way::ToTarget ? multi->ConvertToTarget(values, nullptr, DynamicValue())
                                : multi->ConvertToSource(values, nullptr, DynamicValue());
}

// Pins the culture so that "2.5" and "1,234.5" mean the same on every machine; a test may set
// another one on top.
class ConvertersTest : public ::testing::Test {
protected:
    engine::ScopedCulture culture{engine::Culture::Invariant()};
};

// One table row; an empty {} in value, parameter or expected stands for a none value.
struct SingleCase {
    const char* converter;
    Way way;
    DynamicValue value;
    DynamicValue parameter;
    DynamicValue expected;
};

}  // namespace

TEST_F(ConvertersTest, SingleValueConversions) {
    const engine::Quaternion q{0.5f, -1.0f, 0.0f, 2.25f};
    // None and bad input are treated differently from converter to converter. None to target stays
    // none for double and int but becomes "" for float. Unreadable text to source becomes 0 for
    // float and int, even "4.5" for int. A fifth quaternion part is dropped. StringFormatConverter
    // returns the value itself, kind included, when the format is empty or none, and
    // PrependStringConverter gives "" for none despite a prefix. For 0.256, P1 yields "25.6 %"
    // with a space, while the pattern 0% rounds to "26%".
    const SingleCase cases[] = {
        {"DoubleToStringConverter", Way::ToTarget, {}, {}, {}},
        {"DoubleToStringConverter", Way::ToTarget, 2.5, {}, "2.5"},
        {"DoubleToStringConverter", Way::ToSource, {}, {}, {}},
        {"DoubleToStringConverter", Way::ToSource, " -1.5e2 ", {}, -150.0},
        {"DoubleToStringConverter", Way::ToSource, "1,234.5", {}, 1234.5},
        {"FloatToStringConverter", Way::ToTarget, {}, {}, ""},
        {"FloatToStringConverter", Way::ToTarget, 0.1f, {}, "0.1"},
        {"FloatToStringConverter", Way::ToTarget, "text", {}, "text"},
        {"FloatToStringConverter", Way::ToSource, {}, {}, 0.0f},
        {"FloatToStringConverter", Way::ToSource, "3.5", {}, 3.5f},
        {"FloatToStringConverter", Way::ToSource, "abc", {}, 0.0f},
        {"IntToStringConverter", Way::ToTarget, {}, {}, {}},
        {"IntToStringConverter", Way::ToTarget, std::int32_t{42}, {}, "42"},
        {"IntToStringConverter", Way::ToSource, {}, {}, std::int32_t{0}},
        {"IntToStringConverter", Way::ToSource, "42", {}, std::int32_t{42}},
        {"IntToStringConverter", Way::ToSource, " +7 ", {}, std::int32_t{7}},
        {"IntToStringConverter", Way::ToSource, "abc", {}, std::int32_t{0}},
        {"IntToStringConverter", Way::ToSource, "4.5", {}, std::int32_t{0}},
        {"NullToBoolConverter", Way::ToTarget, {}, {}, false},
        {"NullToBoolConverter", Way::ToTarget, std::int32_t{0}, {}, true},
        {"NullToBoolInverserConverter", Way::ToTarget, {}, {}, true},
        {"NullToBoolInverserConverter", Way::ToTarget, "", {}, false},
        {"PrependStringConverter", Way::ToTarget, std::int32_t{10}, "Score:", "Score:10"},
        {"PrependStringConverter", Way::ToTarget, {}, "Score:", ""},
        {"PrependStringConverter", Way::ToTarget, "x", {}, "x"},
        {"PrependStringConverter", Way::ToSource, "Score:10", "Score:", {}},
        {"QuaternionToStringConverter", Way::ToTarget, {}, {}, {}},
        {"QuaternionToStringConverter", Way::ToTarget, q, {}, "0.5,-1,0,2.25"},
        {"QuaternionToStringConverter", Way::ToSource, {}, {}, {}},
        {"QuaternionToStringConverter", Way::ToSource, "0.5,-1,0,2.25,9", {}, q},
        {"StringFormatConverter", Way::ToTarget, std::int32_t{3}, "Level {0}", "Level 3"},
        {"StringFormatConverter", Way::ToTarget, std::int32_t{3}, "", std::int32_t{3}},
        {"StringFormatConverter", Way::ToTarget, std::int32_t{3}, {}, std::int32_t{3}},
        {"StringFormatConverter", Way::ToTarget, 0.256, "{0:P1} done", "25.6 % done"},
        {"StringFormatConverter", Way::ToTarget, 0.256, "{0:0%} done", "26% done"},
        {"StringFormatConverter", Way::ToSource, "Level 3", "Level {0}", "Level 3"},
    };
    for (const auto& c : cases) {
        const DynamicValue result = Convert(c.converter, c.way, c.value, c.parameter);
        EXPECT_TRUE(result.Equals(c.expected))
            << c.converter << " " << (c.way == Way::ToTarget ? "to target" : "to source") << " of '"
            << c.value.ToString() << "': got '" << result.ToString() << "'";
        // The kind is compared as well, so an integer 0 cannot pass for the expected float 0
        // whatever Equals accepts.
        EXPECT_EQ(result.Kind(), c.expected.Kind()) << c.converter << " of '" << c.value.ToString() << "'";
    }
}

TEST_F(ConvertersTest, MultiValueConversions) {
    struct Case {
        const char* converter;
        Way way;
        std::vector<DynamicValue> values;
        DynamicValue expected;
    };
    // The first row is a product, 2 * 3 * 0.5 = 3, and fewer than two values give none. For
    // colours, missing or none components count as 0, a fourth value is ignored and alpha is 255.
    const Case cases[] = {
        {"MultiDoubleToStringConverter", Way::ToTarget, {2.0, 3.0, 0.5}, 3.0},
        {"MultiDoubleToStringConverter", Way::ToTarget, {2.0}, {}},
        {"MultiDoubleToStringConverter", Way::ToTarget, {}, {}},
        {"MultiDoubleToStringConverter", Way::ToSource, {2.0, 3.0}, {}},
        {"RGBToColorConverter", Way::ToTarget, {0.5f, 0.25f}, engine::Color{0.5f, 0.25f, 0.0f, 255.0f}},
        {"RGBToColorConverter", Way::ToTarget, {0.1f, {}, 0.3f, "ignored"}, engine::Color{0.1f, 0.0f, 0.3f, 255.0f}},
        {"RGBToColorConverter", Way::ToTarget, {}, engine::Color{0.0f, 0.0f, 0.0f, 255.0f}},
        {"RGBToColorConverter", Way::ToSource, {0.5f}, 0.0f},
    };
    for (const auto& c : cases) {
        const DynamicValue result = ConvertMany(c.converter, c.way, c.values);
        EXPECT_TRUE(result.Equals(c.expected)) << c.converter << ": got '" << result.ToString() << "'";
    }
}

TEST_F(ConvertersTest, Failures) {
    // Returns a closure holding copies of its arguments; the conversion runs only at the trailing
    // () inside EXPECT_THROW, where the error is caught.
    const auto single = [](const char* name, Way way, DynamicValue value, DynamicValue parameter = {}) {
        return [=] { Convert(name, way, value, parameter); };
    };
    const auto many = [](const char* name, std::vector<DynamicValue> values) {
        return [=] { ConvertMany(name, Way::ToTarget, values); };
    };
    // The double converter raises on text that the float and int converters turn into 0.
    EXPECT_THROW(single("DoubleToStringConverter", Way::ToSource, "abc")(), engine::FormatError);
    // Kinds must match exactly: an integer is not widened to double here, nor is a double accepted
    // as an integer below.
    EXPECT_THROW(single("DoubleToStringConverter", Way::ToTarget, std::int32_t{1})(), engine::InvalidCastError);
    EXPECT_THROW(single("IntToStringConverter", Way::ToTarget, 1.0)(), engine::InvalidCastError);
    EXPECT_THROW(single("QuaternionToStringConverter", Way::ToTarget, "0,0,0,1")(), engine::InvalidCastError);
    // Too few parts is a range error, while four parts with an unreadable one is a format error,
    // so the two cases stay distinguishable.
    EXPECT_THROW(single("QuaternionToStringConverter", Way::ToSource, "1,2,3")(), engine::ArgumentOutOfRangeError);
    EXPECT_THROW(single("QuaternionToStringConverter", Way::ToSource, "1,x,3,4")(), engine::FormatError);
    EXPECT_THROW(single("NullToBoolConverter", Way::ToSource, true)(), engine::NotImplementedError);
    EXPECT_THROW(single("NullToBoolInverserConverter", Way::ToSource, DynamicValue())(), engine::NotImplementedError);
    EXPECT_THROW(single("StringFormatConverter", Way::ToTarget, std::int32_t{1}, "{1}")(), engine::FormatError);
    EXPECT_THROW(single("StringFormatConverter", Way::ToTarget, std::int32_t{1}, "{0")(), engine::FormatError);
    EXPECT_THROW(many("MultiDoubleToStringConverter", {2.0, std::int32_t{3}})(), engine::InvalidCastError);
    // The components must be floats; 1.0 is a double and is refused, although 0.5f passes in the
    // table above.
    EXPECT_THROW(many("RGBToColorConverter", {1.0})(), engine::InvalidCastError);
}

TEST_F(ConvertersTest, TextFormsAndParsingFollowTheCurrentCulture) {
    engine::ScopedCulture german("de-DE");
    EXPECT_EQ(Convert("DoubleToStringConverter", Way::ToTarget, 1.5, {}), DynamicValue("1,5"));
    EXPECT_EQ(Convert("FloatToStringConverter", Way::ToSource, "2,5", {}), DynamicValue(2.5f));
    // The separator "," collides with the decimal comma, so the text does not read back.
    const engine::Quaternion q{0.5f, 0.0f, 0.0f, 1.0f};
    // The text splits into five parts, 0 5 0 0 1. Reading takes the first four and drops the last,
    // so it raises no error but yields 0, 5, 0, 0.
    const DynamicValue text = Convert("QuaternionToStringConverter", Way::ToTarget, q, {});
    EXPECT_EQ(text, DynamicValue("0,5,0,0,1"));
    EXPECT_FALSE(Convert("QuaternionToStringConverter", Way::ToSource, text, {}).Equals(q));
}

TEST_F(ConvertersTest, EveryConverterIsCreatedByItsFullName) {
    for (const char* name :
         {"DoubleToStringConverter", "FloatToStringConverter", "IntToStringConverter", "MultiDoubleToStringConverter",
          "NullToBoolConverter", "NullToBoolInverserConverter", "PrependStringConverter", "QuaternionToStringConverter",
          "RGBToColorConverter", "StringFormatConverter"}) {
        const auto converter = Create(name);
        // Stops at a missing type; a null converter would otherwise fail below with a misleading
        // message about contracts.
        ASSERT_NE(converter, nullptr) << name;
        const bool single = dynamic_cast<const IValueConverter*>(converter.get()) != nullptr;
        const bool multi = dynamic_cast<const IMultiValueConverter*>(converter.get()) != nullptr;
        // Unequal flags mean one cast succeeded and the other failed; both or neither would make
        // them equal.
        EXPECT_NE(single, multi) << name << " offers exactly one contract";
    }
}
