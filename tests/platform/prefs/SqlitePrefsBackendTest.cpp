/*
 * Checks what SqlitePrefsBackend writes to and reads from real database files, mostly through a
 * PreferenceStore on top. Typical tests write and flush with one store, then open a second one on
 * the same path, so that the values compared have gone through the file. RawDatabase goes around
 * the store to look at the rows or to plant bad ones. The last part puts unusable things at the
 * database path and expects them to be moved aside unchanged while an empty store takes over.
 */
#include "platform/prefs/SqlitePrefsBackend.h"

#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <sstream>

#include "PrefsTestSupport.h"
#include "SqliteTestDatabase.h"
#include "platform/prefs/PreferenceStore.h"

namespace engine {
namespace {

class SqliteTest : public test::PrefsTest {
protected:
    // Each call opens the file anew, so a store made here knows only what earlier ones committed.
    std::unique_ptr<PreferenceStore> OpenStore(
        SqlitePrefsBackend::Access access = SqlitePrefsBackend::Access::ReadWrite) {
        return std::make_unique<PreferenceStore>(SqlitePrefsBackend::Open(DatabasePath(), access));
    }
};

TEST_F(SqliteTest, FlushedValuesComeBackWithTheirKinds) {
    {
        auto store = OpenStore();
        // The smallest 32-bit int, written as a subtraction because 2147483648 itself does not fit
        // an int and would make the literal a wider type.
        store->SetInt("LevelNumber", -2147483647 - 1);
        store->SetFloat("Volume", 0.1f);
        store->SetString("storage", "{\"requests\": []}");
        store->SetString("empty", "");
        // The quotes in the key would break a statement that pasted keys into its SQL text, and
        // the value holds characters that take two bytes each in UTF-8.
        store->SetString("it's \"quoted\"", "Gr\u00FC\u00DFe");
        ASSERT_TRUE(store->Flush());
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("LevelNumber", 0), -2147483647 - 1);
    EXPECT_EQ(store->GetFloat("Volume", 0), 0.1f);
    EXPECT_EQ(store->GetString("storage", ""), "{\"requests\": []}");
    // Asks for the kind because GetString with "" as its default could not tell a stored empty
    // string from a missing key.
    EXPECT_EQ(store->KindOf("empty"), PrefKind::String);
    EXPECT_EQ(store->GetString("it's \"quoted\"", ""), "Gr\u00FC\u00DFe");
    EXPECT_TRUE(log_->Entries().empty());
}

TEST_F(SqliteTest, EveryFloatComesBackBitForBit) {
    const std::uint32_t patterns[] = {
        0x00000000u,  // 0
        0x80000000u,  // -0
        0x00000001u,  // the smallest subnormal
        0x7F7FFFFFu,  // the largest finite
        0x7F800000u,  // infinity
        0xFF800000u,  // -infinity
        0x7FC00000u,  // the usual NaN
        0xFFC00000u,  // a negative NaN
        0x7FC0BEEFu,  // a NaN with a payload
        0x7F800001u,  // a signalling NaN
        0x3DCCCCCDu,  // 0.1
    };
    {
        auto store = OpenStore();
        // The key is the pattern in decimal, so -0, 0x80000000, is stored under "2147483648".
        for (const auto bits : patterns) store->SetFloat(std::to_string(bits), std::bit_cast<float>(bits));
        ASSERT_TRUE(store->Flush());
    }
    auto store = OpenStore();
    for (const auto bits : patterns) {
        ASSERT_EQ(store->KindOf(std::to_string(bits)), PrefKind::Float) << std::hex << bits;
        // Compares bits, not floats: a NaN is unequal even to itself, and 0 equals -0, so a float
        // comparison would fail on the first and miss a lost sign on the second.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(store->GetFloat(std::to_string(bits), 0)), bits) << std::hex << bits;
    }
}

TEST_F(SqliteTest, KeysWithANulByteStayDistinct) {
    using namespace std::string_literals;
    {
        auto store = OpenStore();
        store->SetInt("Level", 1);
        // The `s` suffix keeps all 12 characters. As a plain C string the key would end at the NUL
        // and be the same as "Level".
        store->SetInt("Level\0Backup"s, 2);
        store->SetString("\0"s, "nul");
        store->SetString(""s, "empty");
        ASSERT_TRUE(store->Flush());
    }
    {
        auto store = OpenStore();
        EXPECT_EQ(store->GetInt("Level", 0), 1);
        EXPECT_EQ(store->GetInt("Level\0Backup"s, 0), 2);
        EXPECT_EQ(store->GetString("\0"s, ""), "nul");
        EXPECT_EQ(store->GetString(""s, ""), "empty");
        // The delete must match the whole key too; one that stopped at the NUL would remove
        // "Level" instead.
        store->DeleteKey("Level\0Backup"s);
        ASSERT_TRUE(store->Flush());
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("Level", 0), 1);
    EXPECT_FALSE(store->HasKey("Level\0Backup"s));
    EXPECT_TRUE(log_->Entries().empty());
}

TEST_F(SqliteTest, KeepsOneRowPerKeyWithItsKindInWalMode) {
    auto store = OpenStore();
    store->SetInt("k", 1);
    store->Flush();
    store->SetString("k", "now text");
    store->SetFloat("f", 1.5f);
    store->Flush();
    test::RawDatabase raw(DatabasePath());
    EXPECT_EQ(raw.Rows("PRAGMA journal_mode"), std::vector<std::string>{"wal"});
    // The key "k" was first saved as an int, so a single row for it shows that the second flush
    // replaced both kind and value instead of adding a row.
    EXPECT_EQ(raw.Rows("SELECT key, kind, value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"f|float|1.5", "k|string|now text"}));
}

TEST_F(SqliteTest, UnflushedWritesAreNotInTheFile) {
    auto writer = OpenStore();
    writer->SetInt("flushed", 1);
    writer->Flush();
    writer->SetInt("pending", 2);
    writer->DeleteKey("flushed");
    // Opened while the writer is still alive with a write and a delete pending; it must see the
    // state of the last flush only.
    auto reader = OpenStore();
    EXPECT_EQ(reader->GetInt("flushed", 0), 1);
    EXPECT_FALSE(reader->HasKey("pending"));
}

TEST_F(SqliteTest, DeleteAllEmptiesTheTableInOneCommit) {
    auto store = OpenStore();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->Flush();
    store->DeleteAll();
    // Set after DeleteAll but saved in the same flush, so the clearing has to come before the
    // insert for "c" to survive.
    store->SetInt("c", 3);
    store->Flush();
    test::RawDatabase raw(DatabasePath());
    EXPECT_EQ(raw.Rows("SELECT key FROM prefs"), std::vector<std::string>{"c"});
}

TEST_F(SqliteTest, UnreadableRowsAreSkippedWithAWarning) {
    // The temporary store is gone at the end of this statement and leaves behind a database with
    // the prefs table that the raw insert needs.
    OpenStore()->Flush();
    {
        test::RawDatabase raw(DatabasePath());
        // One good row and three bad ones: a kind that does not exist, a number above the int
        // limit of 2147483647, and text in a row marked int. That gives the three warnings counted
        // below.
        raw.Execute(
            "INSERT INTO prefs VALUES ('good', 'int', 4), ('odd', 'colour', 'red'), "
            "('big', 'int', 9999999999), ('text', 'int', 'x')");
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("good", 0), 4);
    EXPECT_FALSE(store->HasKey("odd"));
    EXPECT_FALSE(store->HasKey("big"));
    EXPECT_TRUE(log_->Contains(LogLevel::Warning, "Ignoring the unreadable preference \"odd\""));
    EXPECT_EQ(log_->Texts(LogLevel::Warning).size(), 3u);
}

TEST_F(SqliteTest, CreatesTheFolder) {
    const auto path = folder_.Path() / "a" / "b" / "prefs.sqlite";
    PreferenceStore store(SqlitePrefsBackend::Open(path));
    store.SetInt("x", 1);
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(SqliteTest, FolderThatCannotBeCreatedKeepsChangesPending) {
    // A regular file now has the name that the database's folder would need, so creating the
    // folder must fail, whatever the user's rights.
    std::ofstream(folder_.Path() / "file") << "in the way";
    const auto path = folder_.Path() / "file" / "prefs.sqlite";
    auto backend = SqlitePrefsBackend::Open(path);
    EXPECT_FALSE(backend->IsOpen());
    const auto errors = log_->Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(
        errors[0].starts_with("Preferences cannot be stored in \"" + path.string() + "\": cannot create its folder"))
        << errors[0];
    // A backend that did not open can still be given to a store, which then works from memory and
    // keeps its changes pending.
    PreferenceStore store(std::move(backend));
    store.SetInt("x", 1);
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.HasPendingChanges());
    EXPECT_EQ(store.GetInt("x", 0), 1);
}

TEST_F(SqliteTest, ReadOnlyDatabaseServesItsValuesAndFlushFailsWithoutLosingWrites) {
    {
        auto store = OpenStore();
        store->SetInt("LevelNumber", 4);
        store->Flush();
    }
    auto store = OpenStore(SqlitePrefsBackend::Access::ReadOnly);
    EXPECT_EQ(store->GetInt("LevelNumber", 0), 4);
    store->SetInt("LevelNumber", 5);
    EXPECT_FALSE(store->Flush());
    const auto errors = log_->Texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Saving preferences failed (\"" + DatabasePath().string() +
                             "\": opened for reading only); 1 change(s) stay pending for the next flush");
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_EQ(store->GetInt("LevelNumber", 0), 5);
    // The store answers 5 from memory, while a new one reads 4: the refused flush left the file as
    // it was.
    EXPECT_EQ(OpenStore()->GetInt("LevelNumber", 0), 4);
}

std::string Contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Overwrites the second page of a database holding enough rows to span several pages.
void DamageSecondPage(const std::filesystem::path& path) {
    {
        // The scope closes the store before the file is damaged. When the last connection closes,
        // SQLite normally moves the write-ahead log into the main file, so the rows are then in
        // the pages overwritten below.
        PreferenceStore store(SqlitePrefsBackend::Open(path));
        // The values alone take 500 times 40, or 20000 bytes, well over one page of 4096.
        for (int i = 0; i < 500; ++i) store.SetString("key" + std::to_string(i), std::string(40, 'v'));
        store.Flush();
    }
    // Opening for reading as well as writing keeps the existing content; `out` alone would
    // truncate the file.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // With pages of 4096 bytes this is byte 16 of the second page. The garbage covers bytes 4112
    // to 5135, so the first page with the file header stays intact and the file still looks like a
    // database.
    file.seekp(4096 + 16);
    const std::string garbage(1024, '\xA5');
    file.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
}

// A way to make the path unusable. `damage` gets a path where nothing exists yet and has to create
// what stands there.
struct CorruptCase {
    const char* what;
    void (*damage)(const std::filesystem::path&);
};

// The last case is a sound SQLite file whose prefs table has other columns; it is expected to be
// treated like a damaged one.
const CorruptCase CorruptCases[] = {
    {"text file",
     [](const std::filesystem::path& p) { std::ofstream(p) << "this is not a database at all, just text"; }},
    {"damaged page", DamageSecondPage},
    {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
    {"foreign table",
     [](const std::filesystem::path& p) { test::RawDatabase(p).Execute("CREATE TABLE prefs (name TEXT, data BLOB)"); }},
};

TEST_F(SqliteTest, UnreadableDatabaseIsMovedAsideAndTheStoreStartsEmpty) {
    for (const auto& c : CorruptCases) {
        log_->Clear();
        // A new folder for each case, so the name moved to ends in "corrupt-1" every time.
        const test::TemporaryFolder folder;
        const auto path = folder.Path() / "prefs.sqlite";
        c.damage(path);
        // A folder has no bytes to compare, so for that case the check on unchanged content below
        // is skipped.
        const bool isFile = std::filesystem::is_regular_file(path);
        const std::string before = isFile ? Contents(path) : "";
        const auto aside = folder.Path() / "prefs.sqlite.corrupt-1";

        auto store = std::make_unique<PreferenceStore>(SqlitePrefsBackend::Open(path));
        const auto errors = log_->Texts(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.what;
        EXPECT_TRUE(errors[0].starts_with("Preference database \"" + path.string() + "\" is unreadable ("))
            << errors[0];
        EXPECT_TRUE(errors[0].ends_with("); moved it to \"" + aside.string() + "\" and starting empty")) << errors[0];
        ASSERT_TRUE(std::filesystem::exists(aside)) << c.what;
        EXPECT_TRUE(!isFile || Contents(aside) == before) << c.what << ": the moved file was changed";

        EXPECT_FALSE(store->HasKey("key1")) << c.what;
        store->SetInt("fresh", 1);
        EXPECT_TRUE(store->Flush()) << c.what;
        // Closes the store before the path is opened again, so "fresh" has to come from the new
        // file.
        store.reset();
        EXPECT_EQ(PreferenceStore(SqlitePrefsBackend::Open(path)).GetInt("fresh", 0), 1) << c.what;
    }
}

TEST_F(SqliteTest, EachUnreadableDatabaseGetsItsOwnAsideName) {
    for (int i = 0; i < 2; ++i) {
        // Truncating replaces whatever the previous round left at this path, so the second round
        // again starts from plain text.
        std::ofstream(DatabasePath(), std::ios::trunc) << "garbage " << i;
        // The returned backend is dropped at once; only the move is of interest, and "garbage 0"
        // must not be overwritten by "garbage 1".
        SqlitePrefsBackend::Open(DatabasePath());
    }
    EXPECT_EQ(Contents(folder_.Path() / "prefs.sqlite.corrupt-1"), "garbage 0");
    EXPECT_EQ(Contents(folder_.Path() / "prefs.sqlite.corrupt-2"), "garbage 1");
}

}  // namespace
}  // namespace engine
