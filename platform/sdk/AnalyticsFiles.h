#pragma once
// Where the desktop analytics SDKs keep what they sent: JSON-lines files in the
// "analytics" folder of the user's data folder.
#include <filesystem>

namespace engine {

struct AnalyticsFiles {
    static std::filesystem::path Folder(const std::filesystem::path& dataFolder) { return dataFolder / "analytics"; }
    static std::filesystem::path Tally(const std::filesystem::path& dataFolder) {
        return Folder(dataFolder) / "tally.jsonl";
    }
    static std::filesystem::path Pulse(const std::filesystem::path& dataFolder) {
        return Folder(dataFolder) / "pulse.jsonl";
    }
};

}  // namespace engine
