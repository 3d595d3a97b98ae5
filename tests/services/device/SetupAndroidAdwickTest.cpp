// The manifest rewrite: only the application id's value changes, byte for byte.
#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/serialize/AssetDatabase.h"
#include "services/device/SetupAndroidAdwick.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Fields.h"

namespace {

using Corvane::SetupAndroidAdwick;

// The second meta-data element is there to show that a value under another key is kept.
const std::string kManifest =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<manifest xmlns:android=\"http://schemas.android.com/apk/res/android\" package=\"dropstep.game\">\n"
    "  <application android:label=\"Dropstep\">\n"
    "    <meta-data android:name=\"com.adwick.android.ads.APPLICATION_ID\" android:value=\"old-id\"/>\n"
    "    <meta-data android:name=\"other.key\" android:value=\"keep\"/>\n"
    "  </application>\n"
    "</manifest>\n";

// Builds the expected text by plain replacement, without the code under test. The value goes in as
// given, so the caller must pass it already escaped.
std::string WithId(const std::string& value) {
    std::string expected = kManifest;
    const std::string old = "android:value=\"old-id\"";
    expected.replace(expected.find(old), old.size(), "android:value=\"" + value + "\"");
    return expected;
}

TEST(ManifestRewriteTest, OnlyTheApplicationIdValueChanges) {
    EXPECT_EQ(SetupAndroidAdwick::RewriteManifest(kManifest, "ca-app-123~456"), WithId("ca-app-123~456"));
    EXPECT_EQ(SetupAndroidAdwick::RewriteManifest("<manifest/>\n", "x"), "<manifest/>\n") << "no element, no change";
}

// In a regular-expression replacement "$1" and "$&" would insert matched text; here they must come
// out literally, with only the ampersand escaped. In the second id the quote and angle brackets
// are escaped, so it cannot close the attribute and add an element.
TEST(ManifestRewriteTest, TheIdIsWrittenAsTextWhateverItHolds) {
    EXPECT_EQ(SetupAndroidAdwick::RewriteManifest(kManifest, "id-$1-$&"), WithId("id-$1-$&amp;"));
    EXPECT_EQ(SetupAndroidAdwick::RewriteManifest(kManifest, "a\"/><evil/>"), WithId("a&quot;/&gt;&lt;evil/&gt;"));
}

// With both elements on one line, a match that ran too far would reach the second value; "b" must
// stay.
TEST(ManifestRewriteTest, ASecondElementOnTheSameLineStaysWhole) {
    const std::string line =
        "<meta-data android:name=\"com.adwick.android.ads.APPLICATION_ID\" android:value=\"a\"/>"
        "<meta-data android:name=\"other\" android:value=\"b\"/>";
    EXPECT_EQ(SetupAndroidAdwick::RewriteManifest(line, "new"),
              "<meta-data android:name=\"com.adwick.android.ads.APPLICATION_ID\" android:value=\"new\"/>"
              "<meta-data android:name=\"other\" android:value=\"b\"/>");
}

// The fixture holds the manifest document, so a test can read its text and edited state after
// Generate.
class GenerateTest : public testing_support::EngineTest {
protected:
    engine::Ref<SetupAndroidAdwick> setup = MakeObject("Setup")->Add<SetupAndroidAdwick>();
    std::shared_ptr<engine::TextDocument> manifest = std::make_shared<engine::TextDocument>(kManifest);
};

TEST_F(GenerateTest, AnEmptyIdRaisesTheErrorAndLeavesTheManifest) {
    // Fields are set by name, so the string must match the field exactly as it is spelled. The id
    // is left unset here, which is the empty case.
    testing_support::SetField(*setup, "MainAndroidManefest", engine::Ref<engine::TextDocument>(manifest.get()));
    try {
        setup->Generate();
        // Reached only when Generate returns normally; an error of another type is not caught here
        // and fails the test by itself.
        ADD_FAILURE() << "no error raised";
    } catch (const engine::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Android Adwick App ID is empty!");
    }
    EXPECT_EQ(manifest->Text(), kManifest);
    // The unchanged text alone would not rule out a rewrite with the same content; the edited flag
    // does.
    EXPECT_FALSE(manifest->IsEdited());
}

TEST_F(GenerateTest, GenerateRewritesTheManifestDocument) {
    testing_support::SetField(*setup, "MainAndroidManefest", engine::Ref<engine::TextDocument>(manifest.get()));
    testing_support::SetField(*setup, "AndroidAdwickAppId", std::string("ca-app-999"));
    setup->Generate();
    EXPECT_EQ(manifest->Text(), WithId("ca-app-999"));
    EXPECT_TRUE(manifest->IsEdited());
}

TEST_F(GenerateTest, WithoutAManifestGenerateSaysSo) {
    // The id is set so that the empty-id error cannot come first and hide the missing manifest.
    testing_support::SetField(*setup, "AndroidAdwickAppId", std::string("ca-app-999"));
    EXPECT_THROW(setup->Generate(), engine::ArgumentMissingError);
}

}  // namespace
