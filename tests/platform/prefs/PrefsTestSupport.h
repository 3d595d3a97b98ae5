/*
 * Gives each preference test its own folder on disk, removed with the test, and a capture of what
 * it logs.
 */
#pragma once
// A temporary folder per test, and a log capture with the console silenced.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Log.h"

namespace engine::test {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dropstep-prefs-XXXXXX").string();
        // `mkdtemp` replaces the X characters in place, so it needs a writable buffer, and
        // `pattern` then holds the real name.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TemporaryFolder() {
        // The overload with an error code does not throw on a failed removal, which in a
        // destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

class PrefsTest : public ::testing::Test {
protected:
    PrefsTest() { Log::SetConsoleEnabled(false); }

    std::filesystem::path DatabasePath() const { return folder_.Path() / "prefs.sqlite"; }

    TemporaryFolder folder_;
    std::shared_ptr<LogCapture> log_ = std::make_shared<LogCapture>();
    // Must stay below `log_`, which it is built from; members are initialised in the order of
    // declaration.
    ScopedLogSink sink_{log_};
};

}  // namespace engine::test
