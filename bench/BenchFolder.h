/*
 * Ties the folder's life to one object, which cannot be copied, so no second owner deletes it
 * early.
 */
#pragma once
// A fresh temporary folder for one benchmark, removed with everything in it afterwards.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dropstep-bench-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern names the real folder only after
        // the call succeeds.
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    std::filesystem::path File(const char* name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};
