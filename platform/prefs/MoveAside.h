#pragma once
// Moves a damaged database out of the way, with its journal files, keeping it for a look
// later: to the first free "<path>.corrupt-N".
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Where the file went; empty, with `error` saying why, when it could not be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path, std::string& error);

}  // namespace engine
