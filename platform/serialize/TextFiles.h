#pragma once
// Whole text files: read at once, written through a temporary file so that a failed write
// never leaves a half-written file behind.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::serialize {

// Throws FormatError naming the file and the reason when it cannot be read.
std::string ReadTextFile(const std::filesystem::path& file);
// Why the file cannot be opened for reading ("Permission denied"); none when it can.
std::optional<std::string> ReadProblem(const std::filesystem::path& file);
// Whether `file` is a regular file that the process may read, without opening it: the quick
// check of a file that is expected to be there (its status and ReadProblem tell why one is not).
bool IsReadableRegularFile(const std::string& file);
// Throws InvalidOperationError naming the file when it cannot be written.
void WriteTextFile(const std::filesystem::path& file, std::string_view text);

}  // namespace engine::serialize
