#pragma once
// `dropstep-edit analytics [--since TIME] [--data-dir DIR]`: prints the events the desktop
// analytics SDKs recorded, both files merged in time order, as a table, so a person can
// check what a session reported. TIME is an ISO date or date-time prefix in UTC
// ("2026-12-24", "2026-12-24T10:30"); events before it are left out.
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

// Returns the exit code: 1 when neither file exists. Malformed lines are named and skipped.
int PrintAnalytics(const std::filesystem::path& dataFolder, const std::optional<std::string>& since, std::ostream& out,
                   std::ostream& errors);
