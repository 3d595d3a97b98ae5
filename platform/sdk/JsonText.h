#pragma once
// Appending JSON text by hand, for the analytics SDKs' hot write path: strings are quoted
// and escaped, and bytes that are not valid UTF-8 become U+FFFD, so every line parses.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::json_text {

void AppendString(std::string& out, std::string_view text);
void AppendInteger(std::string& out, std::int64_t value);

}  // namespace engine::json_text
