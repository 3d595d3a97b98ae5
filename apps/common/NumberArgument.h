#pragma once
// The number an option of any of the programs takes: a whole number in a range, with an
// error that says whether the text was no number at all or one out of range.
#include <charconv>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

// Throws std::invalid_argument naming `option` and the range.
template <class Number> Number ParseNumberArgument(std::string_view option, std::string_view text, Number lowest) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool whole = end == text.data() + text.size();
    const std::string range = std::to_string(lowest) + " to " + std::to_string(std::numeric_limits<Number>::max());
    if (whole && (error == std::errc::result_out_of_range || (error == std::errc() && value < lowest)))
        throw std::invalid_argument(std::string(option) + " " + std::string(text) + " is out of range (" + range + ")");
    if (error != std::errc() || !whole)
        throw std::invalid_argument(std::string(option) + " expects a whole number from " + range + ", got '" +
                                    std::string(text) + "'");
    return value;
}
