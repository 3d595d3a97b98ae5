/*
 * Escapes text for URLs and swaps the query part of a URL. EncodeQuery runs names and values
 * through Escape, so the only raw "&" and "=" in its result are separators. WithQuery copies its
 * query unchanged, so that text must already be escaped.
 */
#include "platform/net/Url.h"

namespace engine {

namespace {
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}
}  // namespace

std::string Url::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Where char is signed, a byte from 0x80 up would be negative, and so would the index c >>
        // 4.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            out.push_back(ch);
        } else {
            // A space, 0x20, splits into 2 and 0 and becomes "%20".
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

std::string Url::EncodeQuery(const QueryParameters& parameters) {
    std::string query;
    for (const auto& [name, value] : parameters) {
        if (!query.empty()) query.push_back('&');
        query += Escape(name);
        query.push_back('=');
        query += Escape(value);
    }
    return query;
}

std::string Url::WithQuery(std::string_view url, std::string_view query) {
    const std::size_t hash = url.find('#');
    const std::string_view fragment = hash == std::string_view::npos ? std::string_view() : url.substr(hash);
    std::string_view base = url.substr(0, hash);
    // Searched in `base` only, because a "?" after the "#" belongs to the fragment.
    if (const std::size_t question = base.find('?'); question != std::string_view::npos)
        base = base.substr(0, question);
    std::string out(base);
    if (!query.empty()) {
        out.push_back('?');
        out += query;
    }
    out += fragment;
    return out;
}

}  // namespace engine
