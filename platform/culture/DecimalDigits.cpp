#include "platform/culture/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace engine {
namespace {

// Collects the digits of a to_chars result ("-1.2345e+06", "0.0012", "1234.50").
DecimalDigits FromCharsText(std::string_view text) {
    DecimalDigits out;
    out.negative = !text.empty() && text.front() == '-';
    int integerDigits = 0;
    bool afterPoint = false;
    std::size_t i = out.negative ? 1 : 0;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            afterPoint = true;
            continue;
        }
        out.digits.push_back(text[i]);
        if (!afterPoint) ++integerDigits;
    }
    const int exponent = i < text.size() ? std::atoi(text.data() + i + 1) : 0;
    out.scale = integerDigits + exponent;
    std::size_t leadingZeros = 0;
    while (leadingZeros < out.digits.size() && out.digits[leadingZeros] == '0') ++leadingZeros;
    out.digits.erase(0, leadingZeros);
    out.scale -= static_cast<int>(leadingZeros);
    if (out.digits.empty()) out.scale = 0;
    return out;
}

template <typename Floating, typename... Format>
DecimalDigits Convert(Floating value, std::size_t room, Format... format) {
    std::vector<char> buffer(room);
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format...);
    DecimalDigits out =
        FromCharsText(std::string_view(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())));
    out.negative = std::signbit(value);
    return out;
}

// Room for the longest fixed or scientific text of a double plus the requested digits.
std::size_t RoomFor(int count) { return 400 + static_cast<std::size_t>(count); }

}  // namespace

DecimalDigits DecimalDigits::FromInteger(std::int64_t value) {
    DecimalDigits out;
    out.negative = value < 0;
    std::uint64_t magnitude = out.negative ? ~static_cast<std::uint64_t>(value) + 1 : static_cast<std::uint64_t>(value);
    while (magnitude != 0) {
        out.digits.insert(out.digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    }
    out.scale = static_cast<int>(out.digits.size());
    return out;
}

DecimalDigits DecimalDigits::Shortest(double value) {
    return Convert(value, RoomFor(0), std::chars_format::scientific);
}

DecimalDigits DecimalDigits::Shortest(float value) { return Convert(value, RoomFor(0), std::chars_format::scientific); }

DecimalDigits DecimalDigits::Significant(double value, int count) {
    return Convert(value, RoomFor(count), std::chars_format::scientific, count - 1);
}

DecimalDigits DecimalDigits::Fractional(double value, int count) {
    return Convert(value, RoomFor(count), std::chars_format::fixed, count);
}

void DecimalDigits::RoundToSignificant(int count) {
    if (static_cast<int>(digits.size()) <= count) return;
    const bool up = digits[static_cast<std::size_t>(count)] >= '5';
    digits.resize(static_cast<std::size_t>(count));
    if (!up) return;
    int i = count - 1;
    while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
    if (i >= 0) {
        ++digits[static_cast<std::size_t>(i)];
    } else {
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++scale;
    }
}

void DecimalDigits::TrimTrailingZeros() {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) scale = 0;
}

}  // namespace engine
