#pragma once
// A test engine whose assets root is a fresh folder of the test's own, with helpers to
// write files into it.
#include <filesystem>
#include <string>
#include <string_view>

#include "tests/support/EngineFixture.h"

namespace serialize_test {

class FileTest : public testing_support::EngineTest {
protected:
    FileTest();

    // Writes `text` to `path` under the assets root and returns the full path.
    std::filesystem::path WriteAsset(const std::string& path, std::string_view text) const;
    std::string ReadAsset(const std::string& path) const;
    // The sample scene "Main" and the template and palette it names.
    void WriteSampleAssets() const;

    std::filesystem::path root;
};

// The text of the FormatError that `call` throws; empty if it throws none.
template <class Call> std::string FormatErrorOf(Call&& call) {
    try {
        call();
    } catch (const engine::FormatError& e) {
        return e.what();
    }
    return {};
}

}  // namespace serialize_test
