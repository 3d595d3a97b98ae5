/*
 * Keeps the output of SDK tests apart from one another and lets them check what was written as
 * parsed JSON.
 */
#pragma once
// A fresh folder per test under the test binary's folder, and reading JSON-lines files back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sdk_testing {

// Call this while a test is running, since outside one there is no current test info to name the
// folder. Anything left by an earlier run is deleted first.
inline std::filesystem::path FreshFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto folder = std::filesystem::path(DROPSTEP_TEST_BINARY_DIR) / "files" /
                        (std::string(test->test_suite_name()) + "." + test->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// A missing file gives an empty list; a line that is not valid JSON throws.
inline std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

}  // namespace sdk_testing
