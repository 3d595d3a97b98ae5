/*
 * Builds JSON strings and integers directly at the end of the caller's buffer. AppendString scans
 * for runs of bytes that can stay as they are, and breaks a run only for a byte that needs an
 * escape or is not valid UTF-8.
 */
#include "platform/sdk/JsonText.h"

#include <array>
#include <charconv>

namespace engine::json_text {

namespace {

constexpr std::string_view kReplacement = "\\ufffd";

// The length of the valid UTF-8 sequence at the start of `text`, or 0.
std::size_t Utf8Length(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads the first byte unchecked, so the text must not be empty.
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    std::uint32_t lowest = 0;
    // 0xc0 and 0xc1 could only start overlong forms, so leaving them out spares two-byte sequences
    // a lowest-value check.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        lowest = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    // The shift leaves the lead byte's payload bits: 0x1f, 0x0f or 0x07 for lengths 2, 3 and 4.
    // For e2 82 ac the code goes 0x2, 0x82, 0x20ac.
    std::uint32_t code = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80) return 0;
        code = (code << 6) | (byte(i) & 0x3f);
    }
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    // Rejects overlong forms (e0 80 80 decodes to 0, below 0x800), surrogates, and values past the
    // Unicode range (f4 90 80 80 gives 0x110000).
    return code < lowest || code > 0x10ffff || surrogate ? 0 : length;
}

void AppendEscaped(std::string& out, unsigned char c) {
    switch (c) {
        case '"':
            out += "\\\"";
            return;
        case '\\':
            out += "\\\\";
            return;
        case '\n':
            out += "\\n";
            return;
        case '\r':
            out += "\\r";
            return;
        case '\t':
            out += "\\t";
            return;
        default: {
            constexpr char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xf];
        }
    }
}

// Printable ASCII but the quote and the backslash: copied as it is.
constexpr auto kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    return plain;
}();

}  // namespace

void AppendString(std::string& out, std::string_view text) {
    out += '"';
    std::size_t plain = 0;  // start of the run of bytes copied as they are
    for (std::size_t i = 0; i < text.size();) {
        while (i < text.size() && kPlain[static_cast<unsigned char>(text[i])]) ++i;
        if (i == text.size()) break;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            if (const std::size_t length = Utf8Length(text.substr(i))) {
                // The run's start stays put, so a valid sequence is copied along with the text
                // around it.
                i += length;
                continue;
            }
        }
        out.append(text.substr(plain, i - plain));
        if (c >= 0x80)
            out += kReplacement;
        else
            AppendEscaped(out, c);
        // Skips just the one byte, so scanning resumes right after it; a cut-off e2 82 yields two
        // replacements.
        plain = ++i;
    }
    out.append(text.substr(plain));
    out += '"';
}

void AppendInteger(std::string& out, std::int64_t value) {
    // The longest value, the minimum 64-bit integer, takes 20 characters.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

}  // namespace engine::json_text
