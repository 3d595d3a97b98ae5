/*
 * Gives each test an assets folder of its own, points the current asset database at it before the
 * test body runs, and writes and reads files there byte for byte.
 */
#include "tests/platform/serialize/FileTest.h"

#include <fstream>
#include <sstream>

#include "platform/serialize/AssetDatabase.h"
#include "tests/platform/serialize/SampleFiles.h"
#include "tests/platform/serialize/TestTypes.h"

namespace serialize_test {

FileTest::FileTest() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // Parameterized tests have slashes in their names, which become nested folders here.
    root = std::filesystem::path(DROPSTEP_TEST_BINARY_DIR) / "assets" / test->test_suite_name() / test->name();
    // Files left by an earlier run would otherwise be found by this one.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    engine::AssetDatabase::Current().SetRoot(root);
    // The event list is shared by tests.
    Events().clear();
}

std::filesystem::path FileTest::WriteAsset(const std::string& path, std::string_view text) const {
    const auto file = root / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

void FileTest::WriteSampleAssets() const {
    WriteAsset("scenes/Main.scene.json", kMainScene);
    WriteAsset("resources/Cube.template.json", kCubeTemplate);
    WriteAsset("palettes/Red.asset.json", kRedPalette);
}

std::string FileTest::ReadAsset(const std::string& path) const {
    std::ifstream in(root / path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace serialize_test
