/*
 * Checks how PreferenceStore holds changes in memory and hands them to its backend, without
 * touching a file. The fixture gives the store a MemoryPrefsBackend and keeps a plain pointer to
 * it, so a test can write through the store and compare what is committed before and after Flush.
 * A second backend refuses commits on demand and shows that a failed flush loses nothing. The log
 * capture of the base fixture then tells how often the failure was reported.
 */
#include "platform/prefs/PreferenceStore.h"

#include <gtest/gtest.h>

#include "PrefsTestSupport.h"
#include "platform/prefs/MemoryPrefsBackend.h"

namespace engine {
namespace {

class StoreTest : public test::PrefsTest {
protected:
    StoreTest() {
        auto backend = std::make_unique<MemoryPrefsBackend>();
        // Taken before the move, which leaves `backend` null. The store owns the object, so this
        // pointer is good only as long as `store_` lives.
        backend_ = backend.get();
        store_ = std::make_unique<PreferenceStore>(std::move(backend));
    }
    MemoryPrefsBackend* backend_;
    std::unique_ptr<PreferenceStore> store_;
};

// One way of writing the key "k", with what each typed getter must then return. The getters are
// called with the defaults -1, -1.0f and "default", so those values in a row mean that the kind
// did not match.
struct KindCase {
    const char* what;
    void (*write)(PreferenceStore&);
    PrefKind kind;
    std::int32_t asInt;
    float asFloat;
    const char* asString;
};

const KindCase KindCases[] = {
    {"int", [](PreferenceStore& s) { s.SetInt("k", 7); }, PrefKind::Int, 7, -1.0f, "default"},
    {"float", [](PreferenceStore& s) { s.SetFloat("k", 2.5f); }, PrefKind::Float, -1, 2.5f, "default"},
    {"string", [](PreferenceStore& s) { s.SetString("k", "7"); }, PrefKind::String, -1, -1.0f, "7"},
};

TEST_F(StoreTest, ReadingAnotherKindGivesTheDefault) {
    for (const auto& c : KindCases) {
        // All cases write the same key of the same store, so each also replaces a value of the
        // previous kind: after the float case, GetInt gives -1 and no longer the 7 of the int
        // case.
        c.write(*store_);
        EXPECT_EQ(store_->KindOf("k"), c.kind) << c.what;
        EXPECT_EQ(store_->GetInt("k", -1), c.asInt) << c.what;
        EXPECT_EQ(store_->GetFloat("k", -1.0f), c.asFloat) << c.what;
        EXPECT_EQ(store_->GetString("k", "default"), c.asString) << c.what;
    }
}

TEST_F(StoreTest, AbsentKeysGiveTheDefault) {
    EXPECT_FALSE(store_->HasKey("missing"));
    EXPECT_EQ(store_->KindOf("missing"), std::nullopt);
    EXPECT_EQ(store_->GetInt("missing", 3), 3);
    EXPECT_EQ(store_->GetFloat("missing", 0.25f), 0.25f);
    EXPECT_EQ(store_->GetString("missing", "none"), "none");
}

TEST_F(StoreTest, WritesAreVisibleAtOnceAndDurableAtFlush) {
    store_->SetInt("LevelNumber", 5);
    store_->SetInt("LevelNumber", 6);
    store_->SetString("ABTest", "B");
    EXPECT_EQ(store_->GetInt("LevelNumber", 0), 6);
    // Both writes to LevelNumber are still only in the store here; the commit below carries just
    // the last value, 6.
    EXPECT_TRUE(backend_->Committed().empty());
    EXPECT_TRUE(store_->HasPendingChanges());

    EXPECT_TRUE(store_->Flush());
    EXPECT_FALSE(store_->HasPendingChanges());
    EXPECT_EQ(backend_->Committed(), (PrefEntries{{"LevelNumber", 6}, {"ABTest", std::string("B")}}));
}

TEST_F(StoreTest, DeletesReachTheBackendAtFlush) {
    store_->SetInt("a", 1);
    store_->SetInt("b", 2);
    store_->Flush();
    store_->DeleteKey("a");
    EXPECT_FALSE(store_->HasKey("a"));
    // The store already hides "a" while the backend still has it, since a delete waits for the
    // flush just as a write does.
    EXPECT_EQ(backend_->Committed().count("a"), 1u);
    store_->Flush();
    EXPECT_EQ(backend_->Committed(), (PrefEntries{{"b", 2}}));

    store_->DeleteAll();
    // Written after DeleteAll and before the flush, so the commit must clear the old rows first
    // and then add "c"; the other order would lose it.
    store_->SetString("c", "after");
    EXPECT_FALSE(store_->HasKey("b"));
    store_->Flush();
    EXPECT_EQ(backend_->Committed(), (PrefEntries{{"c", std::string("after")}}));
}

TEST_F(StoreTest, StartsWithWhatTheBackendHolds) {
    PreferenceStore store(std::make_unique<MemoryPrefsBackend>(PrefEntries{{"saved", 1.5f}}));
    EXPECT_EQ(store.GetFloat("saved", 0), 1.5f);
    // Values that came from the backend are not changes. Flush then has nothing to save and still
    // reports success.
    EXPECT_FALSE(store.HasPendingChanges());
    EXPECT_TRUE(store.Flush());
}

// Fails its commits while `failing` is set, the way a full disk does.
class FlakyBackend final : public PrefsBackend {
public:
    // Keeps a reference, so the flag must outlive the backend. The test declares `failing` before
    // the store for that reason, and flips it while the store owns the backend.
    explicit FlakyBackend(bool& failing) : failing_(failing) {}
    PrefEntries Load() override { return {}; }
    bool Commit(const PrefChanges& changes, std::string& error) override {
        // Returns before `inner_` is reached, so a refused commit leaves the committed entries as
        // they were.
        if (failing_) {
            error = "disk full";
            return false;
        }
        return inner_.Commit(changes, error);
    }
    MemoryPrefsBackend inner_;

private:
    bool& failing_;
};

TEST_F(StoreTest, FailedFlushIsLoggedOnceAndKeepsTheChangesForTheNextOne) {
    bool failing = true;
    auto backend = std::make_unique<FlakyBackend>(failing);
    const auto* flaky = backend.get();
    PreferenceStore store(std::move(backend));
    store.SetInt("LevelIndex", 2);
    // Deleting a key that was never stored still counts as a change. With LevelIndex that makes
    // the 2 in the error message, and LevelNumber later makes the 3 in the info message.
    store.DeleteKey("old");

    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(log_->Contains(LogLevel::Error,
                               "Saving preferences failed (disk full); 2 change(s) stay pending for the next flush"));
    EXPECT_TRUE(store.HasPendingChanges());
    EXPECT_EQ(store.GetInt("LevelIndex", 0), 2);

    store.SetInt("LevelNumber", 9);
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(store.SaveProblem(), "disk full");
    failing = false;
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(store.SaveProblem().empty());
    EXPECT_TRUE(log_->Contains(LogLevel::Info, "Saving preferences works again; 3 pending change(s) saved"));
    EXPECT_EQ(flaky->inner_.Committed(), (PrefEntries{{"LevelIndex", 2}, {"LevelNumber", 9}}));
    // Two flushes failed but only the first was logged; SaveProblem keeps the reason available
    // until a flush succeeds.
    EXPECT_EQ(log_->Texts(LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace engine
