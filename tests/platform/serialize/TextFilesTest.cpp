// Writing a text file replaces it whole: readers and other writers never see a part of one,
// and a write that fails leaves the file as it was and nothing beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Errors.h"
#include "platform/serialize/TextFiles.h"
#include "tests/platform/serialize/FileTest.h"

namespace serialize_test {
namespace {

namespace files = engine::serialize;

class TextFiles : public FileTest {
protected:
    // The names in the folder of `file` other than its own: temporaries left behind.
    std::vector<std::string> LeftBeside(const std::filesystem::path& file) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
            if (entry.path() != file) names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_F(TextFiles, WritersOfOneFileAtOnceEachPublishAWholeFile) {
    const auto file = root / "Shared.scene.json";
    // Texts large enough that a write takes several system calls.
    std::vector<std::string> texts;
    for (char c : {'a', 'b', 'c', 'd'}) texts.emplace_back(std::size_t{1} << 20, c);
    for (int round = 0; round < 8; ++round) {
        std::atomic<int> failed{0};
        std::vector<std::thread> writers;
        for (const auto& text : texts)
            writers.emplace_back([&] {
                try {
                    files::WriteTextFile(file, text);
                } catch (const engine::InvalidOperationError&) {
                    ++failed;
                }
            });
        for (auto& writer : writers) writer.join();
        EXPECT_EQ(failed, 0) << "round " << round;
        const std::string read = files::ReadTextFile(file);
        EXPECT_NE(std::find(texts.begin(), texts.end(), read), texts.end()) << "round " << round;
    }
    EXPECT_TRUE(LeftBeside(file).empty());
}

TEST_F(TextFiles, AFailedWriteKeepsTheFileAsItWasAndLeavesNothingBeside) {
    // The target is a folder holding a file: the new text cannot replace it.
    const auto folder = root / "Taken";
    const auto kept = WriteAsset("Taken/Kept.txt", "kept");
    try {
        files::WriteTextFile(folder, "new text");
        FAIL() << "a folder was replaced";
    } catch (const engine::InvalidOperationError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot write " + folder.string()), std::string::npos) << e.what();
    }
    EXPECT_EQ(files::ReadTextFile(kept), "kept");
    EXPECT_TRUE(LeftBeside(folder).empty());
}

TEST_F(TextFiles, AFileInAMissingFolderCannotBeWrittenAndSaysWhy) {
    const auto file = root / "no-such-folder" / "File.txt";
    try {
        files::WriteTextFile(file, "text");
        FAIL() << "written into a missing folder";
    } catch (const engine::InvalidOperationError& e) {
        EXPECT_NE(std::string(e.what()).find("cannot write " + file.string() + ": "), std::string::npos) << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(file.parent_path()));
}

}  // namespace
}  // namespace serialize_test
