// Where the assets root comes from: $DROPSTEP_ASSETS, else the shipped assets folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/serialize/AssetDatabase.h"

namespace serialize_test {
namespace {

TEST(AssetRoot, ComesFromTheEnvironmentElseTheShippedFolder) {
    const char* before = std::getenv("DROPSTEP_ASSETS");
    // Copied into a string because the setenv below may invalidate the pointer that getenv
    // returned.
    const std::string saved = before ? before : "";
    setenv("DROPSTEP_ASSETS", "/somewhere/assets", 1);
    EXPECT_EQ(engine::DefaultAssetsRoot(), std::filesystem::path("/somewhere/assets"));
    EXPECT_EQ(engine::AssetDatabase().Root(), std::filesystem::path("/somewhere/assets"));
    unsetenv("DROPSTEP_ASSETS");
    EXPECT_EQ(engine::DefaultAssetsRoot(), std::filesystem::path(DROPSTEP_ASSETS_DIR));
    // The environment belongs to the whole process, so later tests get the earlier value back; a
    // variable that was unset stays unset.
    if (before) setenv("DROPSTEP_ASSETS", saved.c_str(), 1);
}

}  // namespace
}  // namespace serialize_test
