/*
 * Checks the typed preference layer: defaults, booleans and enumerations kept as integers,
 * date-times kept as text, and when writes are flushed. The fixture puts a PreferenceStore over a
 * counting backend and makes it the current one, so the static CustomPrefs and DeviceStorage calls
 * reach it. A write changes the store at once and reaches the backend on a flush; tests compare
 * what a read returns with what the backend has committed. Culture and time zone are fixed too,
 * because the date-time text depends on both.
 */
#include "services/config/CustomPrefs.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/culture/CurrentCulture.h"
#include "platform/prefs/MemoryPrefsBackend.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/IcuTimeZone.h"
#include "platform/time/TimeServices.h"
#include "services/config/DeviceStorage.h"

namespace {

using Corvane::CustomPrefs;
using Corvane::DeviceStorage;
using engine::DateTime;
using engine::DateTimeKind;

// Counts the flushes that reach the backend.
class CountingBackend final : public engine::PrefsBackend {
public:
    // The store starts empty, so an absent key really is absent.
    engine::PrefEntries Load() override { return {}; }
    // Counts first and then forwards to a memory backend, whose committed entries show what would
    // survive a restart.
    bool Commit(const engine::PrefChanges& changes, std::string& error) override {
        ++commits;
        return committed.Commit(changes, error);
    }
    int commits = 0;
    engine::MemoryPrefsBackend committed;
};

class CustomPrefsTest : public ::testing::Test {
protected:
    CustomPrefsTest() {
        auto backend = std::make_unique<CountingBackend>();
        // The raw pointer is taken before the move, which leaves the unique_ptr empty. The store
        // owns the backend, so the pointer is valid as long as store_ lives.
        backend_ = backend.get();
        store_ = std::make_shared<engine::PreferenceStore>(std::move(backend));
        scoped_ = std::make_unique<engine::ScopedPrefs>(store_);
    }
    // How many flushes the operation made.
    int FlushesOf(const std::function<void()>& operation) {
        const int before = backend_->commits;
        operation();
        return backend_->commits - before;
    }

    CountingBackend* backend_;
    std::shared_ptr<engine::PreferenceStore> store_;
    std::unique_ptr<engine::ScopedPrefs> scoped_;
    // Pinned so that the results do not depend on the machine: the culture supplies the minus sign
    // of stored date-times, and the zone converts local times.
    engine::ScopedCulture culture_{"en-US"};
    engine::ScopedLocalZone zone_{engine::IcuTimeZone::Create("Europe/Berlin")};
};

TEST_F(CustomPrefsTest, ConstantsHaveTheirDocumentedValues) {
    EXPECT_EQ(CustomPrefs::DEFAULT_INT_VALUE, 0);
    EXPECT_EQ(CustomPrefs::DEFAULT_FLOAT_VALUE, 0.0f);
    EXPECT_EQ(CustomPrefs::TRUE_INT_VALUE, 1);
    EXPECT_EQ(CustomPrefs::FALSE_INT_VALUE, 0);
    EXPECT_EQ(CustomPrefs::DefaultStringValue, "");
}

TEST_F(CustomPrefsTest, AbsentKeysGiveTheFixedDefaults) {
    EXPECT_EQ(CustomPrefs::GetInt("none"), 0);
    EXPECT_EQ(CustomPrefs::GetFloat("none"), 0.0f);
    EXPECT_EQ(CustomPrefs::GetString("none"), "");
    EXPECT_FALSE(CustomPrefs::GetBool("none"));
    EXPECT_TRUE(CustomPrefs::GetBool("none", true));
    EXPECT_EQ(CustomPrefs::GetInt("none", 8), 8);
    EXPECT_EQ(CustomPrefs::GetFloat("none", 1.5f), 1.5f);
    EXPECT_EQ(CustomPrefs::GetString("none", "fallback"), "fallback");
    EXPECT_FALSE(CustomPrefs::HasKey("none"));
}

// One stored value and how GetBool reads it, first without a default and then with true as the
// default. A row where the two differ is one that counts as absent.
struct BoolCase {
    const char* what;
    void (*write)();
    bool withFalseDefault;
    bool withTrueDefault;
};

// A 1 reads as true and -1 as absent, giving the caller's default; the other integers, such as 2
// or -5, read as false even when the default is true. A string or a float under the key also gives
// the default, even "1" or 1.0.
const BoolCase BoolCases[] = {
    {"SetBool(true)", [] { CustomPrefs::SetBool("b", true); }, true, true},
    {"SetBool(false)", [] { CustomPrefs::SetBool("b", false); }, false, false},
    {"integer 1", [] { CustomPrefs::SetInt("b", 1); }, true, true},
    {"integer 2", [] { CustomPrefs::SetInt("b", 2); }, false, false},
    {"integer -5", [] { CustomPrefs::SetInt("b", -5); }, false, false},
    {"integer -1", [] { CustomPrefs::SetInt("b", -1); }, false, true},
    {"a string", [] { CustomPrefs::SetString("b", "1"); }, false, true},
    {"a float", [] { CustomPrefs::SetFloat("b", 1.0f); }, false, true},
};

TEST_F(CustomPrefsTest, BooleansAreIntegersWithMinusOneAsAbsent) {
    for (const auto& c : BoolCases) {
        // All rows write the same key, so each overwrites the one before, including its type.
        c.write();
        EXPECT_EQ(CustomPrefs::GetBool("b"), c.withFalseDefault) << c.what;
        EXPECT_EQ(CustomPrefs::GetBool("b", true), c.withTrueDefault) << c.what;
    }
    CustomPrefs::SetBool("stored", true);
    EXPECT_EQ(CustomPrefs::GetInt("stored"), 1);
}

// An operation and the number of backend commits it should cause.
struct FlushCase {
    const char* what;
    void (*operation)();
    int flushes;
};

const FlushCase FlushCases[] = {
    {"SetInt", [] { CustomPrefs::SetInt("k", 1); }, 1},
    {"SetInt unsaved", [] { CustomPrefs::SetInt("k", 1, false); }, 0},
    {"SetFloat", [] { CustomPrefs::SetFloat("k", 1); }, 1},
    {"SetFloat unsaved", [] { CustomPrefs::SetFloat("k", 1, false); }, 0},
    {"SetString", [] { CustomPrefs::SetString("k", "v"); }, 1},
    {"SetString unsaved", [] { CustomPrefs::SetString("k", "v", false); }, 0},
    {"SetBool", [] { CustomPrefs::SetBool("k", true); }, 1},
    {"SetBool unsaved", [] { CustomPrefs::SetBool("k", true, false); }, 0},
    {"SetDateTime", [] { CustomPrefs::SetDateTime("k", DateTime(2024, 1, 1)); }, 1},
    {"SetDateTime unsaved", [] { CustomPrefs::SetDateTime("k", DateTime(2024, 1, 1), false); }, 0},
    {"DeleteKey", [] { CustomPrefs::DeleteKey("k"); }, 1},
    {"DeleteAll", [] { CustomPrefs::DeleteAll(); }, 1},
    {"DeviceStorage.SetString", [] { DeviceStorage::SetString("k", "v"); }, 1},
    {"reads",
     [] {
         // An unsaved change is pending when this runs, so the expected 0 shows that reading does
         // not push it out.
         CustomPrefs::GetInt("k");
         CustomPrefs::HasKey("k");
         DeviceStorage::GetString("k");
     },
     0},
};

TEST_F(CustomPrefsTest, WritesFlushUnlessAskedNotTo) {
    for (const auto& c : FlushCases) {
        CustomPrefs::SetInt("pending", 0, false);  // so that every flush has work to do
        EXPECT_EQ(FlushesOf(c.operation), c.flushes) << c.what;
    }
}

TEST_F(CustomPrefsTest, UnsavedWriteIsVisibleAtOnceAndSavePersistsIt) {
    CustomPrefs::SetInt("k", 5, false);
    EXPECT_EQ(CustomPrefs::GetInt("k"), 5);
    // The read above saw 5 while the backend still has nothing; if the process ended here, the
    // value would be lost.
    EXPECT_TRUE(backend_->committed.Committed().empty());
    CustomPrefs::Save();
    EXPECT_EQ(backend_->committed.Committed(), (engine::PrefEntries{{"k", 5}}));
}

TEST_F(CustomPrefsTest, DateTimesAreStoredAsTheDecimalTextOfTheirBinaryForm) {
    // The binary form has the ticks in the low 62 bits and the kind in the top two. UTC adds 2^62:
    // 4611686018427387904 + 638396640000000000 = 5250082658427387904.
    CustomPrefs::SetDateTime("utc", DateTime(638'396'640'000'000'000, DateTimeKind::Utc));
    EXPECT_EQ(CustomPrefs::GetString("utc"), "5250082658427387904");
    // A local time is stored as UTC ticks with the top bit set, which makes the number negative.
    // Midnight in Berlin is 23:00 UTC the day before, 630822780000000000 ticks, and subtracting
    // 2^63 gives the text below.
    CustomPrefs::SetDateTime("local", DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(CustomPrefs::GetString("local"), "-8592549256854775808");
}

TEST_F(CustomPrefsTest, DateTimesComeBackWithTheirKind) {
    const DateTime utc(2024, 7, 1, 10, 0, 0, DateTimeKind::Utc);
    CustomPrefs::SetDateTime("utc", utc);
    EXPECT_EQ(CustomPrefs::GetDateTime("utc", DateTime()), utc);
    // Checked separately because equality of date-times ignores the kind, as the Tokyo comparison
    // below relies on.
    EXPECT_EQ(CustomPrefs::GetDateTime("utc", DateTime()).Kind(), DateTimeKind::Utc);

    const DateTime local(2024, 7, 1, 12, 0, 0, DateTimeKind::Local);
    CustomPrefs::SetDateTime("local", local);
    {
        // Read in another zone: the same instant in that zone's local time.
        const engine::ScopedLocalZone tokyo(engine::IcuTimeZone::Create("Asia/Tokyo"));
        const DateTime back = CustomPrefs::GetDateTime("local", DateTime());
        // 12:00 in Berlin in July is 10:00 UTC, which is 19:00 in Tokyo.
        EXPECT_EQ(back, DateTime(2024, 7, 1, 19, 0, 0));
        EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    }
    const DateTime unspecified(2030, 12, 31, 23, 59, 59);
    CustomPrefs::SetDateTime("plain", unspecified);
    EXPECT_EQ(CustomPrefs::GetDateTime("plain", DateTime()).Kind(), DateTimeKind::Unspecified);
}

// A local time is used because its stored number is negative and so carries a sign. The sign is
// taken from the culture rather than written here, and reading must accept the same one.
TEST_F(CustomPrefsTest, DateTimeTextFollowsTheCultureMinusSign) {
    const engine::ScopedCulture swedish("sv-SE");
    const auto& minus = engine::CurrentCulture::Get()->NumberFormat().negativeSign;
    const DateTime local(2024, 7, 1, 12, 0, 0, DateTimeKind::Local);
    CustomPrefs::SetDateTime("local", local);
    EXPECT_TRUE(CustomPrefs::GetString("local").starts_with(minus));
    EXPECT_EQ(CustomPrefs::GetDateTime("local", DateTime()), local);
}

TEST_F(CustomPrefsTest, AbsentOrEmptyDateTimeGivesTheDefault) {
    const DateTime fallback(2001, 2, 3);
    EXPECT_EQ(CustomPrefs::GetDateTime("none", fallback), fallback);
    // An empty text counts as absent and does not raise the error that other unreadable text does.
    CustomPrefs::SetString("empty", "");
    EXPECT_EQ(CustomPrefs::GetDateTime("empty", fallback), fallback);
}

// Unreadable text is reported to the caller instead of being replaced by the default, and the
// message carries both the key and the stored text.
TEST_F(CustomPrefsTest, UnreadableDateTimeTextRaisesAnError) {
    CustomPrefs::SetString("SavedTime", "12/23/2024 8:15:03 AM");
    try {
        CustomPrefs::GetDateTime("SavedTime", DateTime());
        FAIL() << "no error";
    } catch (const engine::FormatError& error) {
        EXPECT_STREQ(
            error.what(),
            "The date-time preference \"SavedTime\" holds \"12/23/2024 8:15:03 AM\", which is not a 64-bit integer.");
    }
    // Twenty digits, beyond the 64-bit maximum of 9223372036854775807, so it fails as a number
    // although it has no foreign characters.
    CustomPrefs::SetString("SavedTime", "99999999999999999999");
    EXPECT_THROW(CustomPrefs::GetDateTime("SavedTime", DateTime()), engine::FormatError);
    // All tick bits set: beyond the last representable date.
    CustomPrefs::SetString("SavedTime", "4611686018427387903");
    // This text, 2^62 - 1, does parse as a 64-bit integer, so the failure comes from building the
    // date and has a different error type from the two above.
    EXPECT_THROW(CustomPrefs::GetDateTime("SavedTime", DateTime()), engine::ArgumentError);
}

// Gold is 200, above the signed 8-bit maximum of 127, so a conversion through a signed byte would
// show as -56.
enum class Skin : std::uint8_t { Classic = 0, Neon = 3, Gold = 200 };
// An unscoped enumeration without a fixed underlying type, to cover both kinds.
enum Placement { skin_try, victory = 7 };

TEST_F(CustomPrefsTest, EnumerationsAreStoredAsTheirUnderlyingInteger) {
    CustomPrefs::SetEnumValue("skin", Skin::Gold);
    EXPECT_EQ(CustomPrefs::GetInt("skin"), 200);
    EXPECT_EQ(CustomPrefs::GetEnumValue("skin", Skin::Classic), Skin::Gold);
    // The key is absent, so the default is returned as the enumerator it was given as.
    EXPECT_EQ(CustomPrefs::GetEnumValue("other", Skin::Neon), Skin::Neon);
    CustomPrefs::SetEnumValue("placement", victory, false);
    EXPECT_EQ(CustomPrefs::GetEnumValue("placement", skin_try), victory);
}

TEST_F(CustomPrefsTest, DeleteKeyAndDeleteAllRemoveAndPersist) {
    CustomPrefs::SetInt("a", 1);
    CustomPrefs::SetInt("b", 2);
    CustomPrefs::DeleteKey("a");
    EXPECT_FALSE(CustomPrefs::HasKey("a"));
    // The deletion is already committed without a Save, and the other key is untouched.
    EXPECT_EQ(backend_->committed.Committed(), (engine::PrefEntries{{"b", 2}}));
    CustomPrefs::DeleteAll();
    EXPECT_FALSE(CustomPrefs::HasKey("b"));
    EXPECT_TRUE(backend_->committed.Committed().empty());
}

TEST_F(CustomPrefsTest, DeviceStorageSharesTheStore) {
    DeviceStorage::SetString("FixedData", "{}");
    EXPECT_EQ(CustomPrefs::GetString("FixedData"), "{}");
    // The entry was flushed by the write itself and is stored under the plain key, with no prefix
    // that would set the two classes apart.
    EXPECT_EQ(backend_->committed.Committed(), (engine::PrefEntries{{"FixedData", std::string("{}")}}));
    EXPECT_EQ(DeviceStorage::GetString("ABTest"), "");
    EXPECT_EQ(DeviceStorage::GetString("ABTest", "A"), "A");
    CustomPrefs::SetInt("number", 3);
    // The key exists but holds an integer, and a text read treats that as absent instead of
    // converting the 3.
    EXPECT_EQ(DeviceStorage::GetString("number", "not text"), "not text");
}

}  // namespace
