#pragma once
// Whole text files: read at once, written through a temporary file so that a failed write
// never leaves a half-written file behind.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::serialize {

// Throws FormatError naming the file when it cannot be read.
std::string ReadTextFile(const std::filesystem::path& file);
// Throws InvalidOperationError naming the file when it cannot be written.
void WriteTextFile(const std::filesystem::path& file, std::string_view text);

}  // namespace engine::serialize
