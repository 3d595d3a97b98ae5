// Plain text documents among the assets: loaded once by path, edited in memory, written back
// over their own file.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Errors.h"
#include "platform/serialize/AssetDatabase.h"
#include "platform/serialize/TextDocument.h"
#include "platform/serialize/TextFiles.h"
#include "tests/support/EngineFixture.h"

namespace serialize_test {
namespace {

class TextDocumentTest : public testing_support::EngineTest {
protected:
    // Leftovers of an earlier run are deleted first, so an edited manifest cannot leak into this
    // one. root is a member initialised before this body runs, although it is declared below.
    TextDocumentTest() {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "android");
        engine::serialize::WriteTextFile(root / "android/Manifest.xml", "<manifest/>\n");
        engine::AssetDatabase::Current().SetRoot(root);
    }
    // The running test's name is part of the path, which gives each test its own directory.
    const std::filesystem::path root = std::filesystem::path(DROPSTEP_TEST_BINARY_DIR) / "text-documents" /
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(TextDocumentTest, AnEditedDocumentIsWrittenBackOverItsFile) {
    auto& assets = engine::AssetDatabase::Current();
    const auto document = assets.LoadAs<engine::TextDocument>("android/Manifest.xml");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->Text(), "<manifest/>\n");
    // Compares raw pointers: both spellings of the path must lead to one document, or edits could
    // diverge.
    EXPECT_EQ(assets.LoadAs<engine::TextDocument>("android/./Manifest.xml").get(), document.get());

    document->SetText("<manifest/>\n");
    EXPECT_TRUE(assets.EditedDocuments().empty()) << "the same text is no edit";
    document->SetText("<manifest package=\"x\"/>\n");
    // Guards the [0] below, which would be undefined on an empty list.
    ASSERT_EQ(assets.EditedDocuments().size(), 1u);
    assets.WriteBack(*assets.EditedDocuments()[0]);
    EXPECT_EQ(engine::serialize::ReadTextFile(root / "android/Manifest.xml"), "<manifest package=\"x\"/>\n");
    EXPECT_TRUE(assets.EditedDocuments().empty());
}

// This document is built directly, not loaded by the database, so there is no file to write it
// over.
TEST_F(TextDocumentTest, ADocumentThatIsNoLoadedFileCannotBeWrittenBack) {
    engine::TextDocument loose("text");
    EXPECT_THROW(engine::AssetDatabase::Current().WriteBack(loose), engine::InvalidOperationError);
}

}  // namespace
}  // namespace serialize_test
