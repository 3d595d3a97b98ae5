/*
 * Builds a text from a composite format and a single argument, for example "{0,8:N2}". The parser
 * goes through the format once from left to right, copying literal characters and replacing each
 * item in braces. An item's value is turned into text first, by its kind and the current culture,
 * and padded to the item's width afterwards. Bad syntax, an index other than zero or a refused
 * specifier ends the run with a FormatError, so no partial text is returned.
 */
#include "binding/converters/CompositeFormat.h"

#include <cctype>
#include <optional>

#include "binding/converters/ConverterValues.h"
#include "platform/core/Errors.h"
#include "platform/culture/CurrentCulture.h"
#include "platform/culture/NumberFormatting.h"

namespace Tether::DataBinding::Converters {

namespace {

using engine::reflect::ValueKind;

[[noreturn]] void Malformed() { throw engine::FormatError("Input string was not in a correct format."); }

// The text of the argument under a format specifier.
std::string FormatArgument(const DynamicValue& value, std::string_view specifier) {
    // "{0}" and "{0:}" both come here and give the plain text form.
    if (specifier.empty()) return TextForm(value);
    const auto& culture = *engine::CurrentCulture::Get();
    std::optional<std::string> text;
    switch (value.Kind()) {
        case ValueKind::Int32:
            text = engine::FormatNumber(*value.TryGet<std::int32_t>(), specifier, culture);
            break;
        case ValueKind::Int64:
            text = engine::FormatNumber(*value.TryGet<std::int64_t>(), specifier, culture);
            break;
        case ValueKind::Float:
            text = engine::FormatNumber(*value.TryGet<float>(), specifier, culture);
            break;
        case ValueKind::Double:
            text = engine::FormatNumber(*value.TryGet<double>(), specifier, culture);
            break;
        // Kinds other than these four numeric ones ignore the specifier, so a text under "{0:N2}"
        // comes out unchanged.
        default:
            return TextForm(value);
    }
    if (!text) throw engine::FormatError("Format specifier '" + std::string(specifier) + "' was invalid.");
    return *text;
}

// Refers to the format and the argument without copying them, so both must outlive the parser. Run
// moves the output away, so a parser serves for one run.
class Parser {
public:
    Parser(std::string_view format, const DynamicValue& argument) : format_(format), argument_(argument) {}

    std::string Run() {
        while (pos_ < format_.size()) {
            const char c = format_[pos_++];
            // Escaped consumes the second brace of a pair, and the first is then copied as a
            // literal: "{{0}}" gives "{0}". A single closing brace outside an item is malformed.
            if (c == '{' && !Escaped('{'))
                FormatItem();
            else if (c == '}' && !Escaped('}'))
                Malformed();
            else
                out_ += c;
        }
        return std::move(out_);
    }

private:
    // Consumes the second brace of a doubled one.
    bool Escaped(char brace) {
        if (pos_ < format_.size() && format_[pos_] == brace) {
            ++pos_;
            return true;
        }
        return false;
    }

    void SkipSpaces() {
        while (pos_ < format_.size() && format_[pos_] == ' ') ++pos_;
    }

    // Reaching the end inside an item is an error, as in "{0". This is also what ends the loops in
    // Number and Specifier, which have no end check of their own.
    char Peek() const {
        if (pos_ >= format_.size()) Malformed();
        return format_[pos_];
    }

    // Digits, as a number; at least one is required.
    int Number() {
        if (!std::isdigit(static_cast<unsigned char>(Peek()))) Malformed();
        int n = 0;
        while (std::isdigit(static_cast<unsigned char>(Peek()))) {
            n = n * 10 + (format_[pos_++] - '0');
            // Checked after each digit, so n is at most 10000009 before it is refused and cannot
            // overflow an int.
            if (n > 1000000) Malformed();
        }
        return n;
    }

    void FormatItem() {
        // There is one argument, so only index 0 exists. No spaces are skipped before it: "{ 0}"
        // is malformed.
        if (Number() != 0)
            throw engine::FormatError(
                "Index (zero based) must be greater than or equal to zero and less than the size of the argument "
                "list.");
        SkipSpaces();
        int width = 0;
        bool leftAligned = false;
        if (Peek() == ',') {
            ++pos_;
            SkipSpaces();
            // A minus sign puts the text first and the padding after it, as in "{0,-8}".
            leftAligned = Peek() == '-';
            if (leftAligned) ++pos_;
            width = Number();
            SkipSpaces();
        }
        std::string specifier;
        if (Peek() == ':') {
            ++pos_;
            specifier = Specifier();
        }
        if (Peek() != '}') Malformed();
        ++pos_;
        Pad(FormatArgument(argument_, specifier), width, leftAligned);
    }

    // The specifier up to the closing brace; doubled braces stand for themselves.
    std::string Specifier() {
        std::string specifier;
        while (true) {
            const char c = Peek();
            if (c == '{' || c == '}') {
                // Pairs are taken from the left: in "{0:N2}}}" the first two closing braces add
                // one to the specifier, giving "N2}", and the third ends the item. That last brace
                // is left for FormatItem to consume.
                if (pos_ + 1 < format_.size() && format_[pos_ + 1] == c) {
                    specifier += c;
                    pos_ += 2;
                    continue;
                }
                if (c == '{') Malformed();
                return specifier;
            }
            specifier += c;
            ++pos_;
        }
    }

    void Pad(const std::string& text, int width, bool leftAligned) {
        // The width is a minimum and longer text is not cut: "abc" gets 5 spaces at width 8 and
        // none at width 2. Comparing first keeps the unsigned subtraction from wrapping around.
        const std::size_t fill = static_cast<std::size_t>(width) > text.size() ? width - text.size() : 0;
        if (!leftAligned) out_.append(fill, ' ');
        out_ += text;
        if (leftAligned) out_.append(fill, ' ');
    }

    std::string_view format_;
    const DynamicValue& argument_;
    std::size_t pos_ = 0;
    std::string out_;
};

}  // namespace

std::string FormatComposite(std::string_view format, const DynamicValue& argument) {
    return Parser(format, argument).Run();
}

}  // namespace Tether::DataBinding::Converters
