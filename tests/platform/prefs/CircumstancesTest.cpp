// A healthy database whose circumstances stand in the way (a full disk, no write access)
// is kept where it is: the store serves its values, keeps new writes in memory, says so
// once, and saves everything once the circumstances allow it again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>

#include "ChildProcess.h"
#include "PrefsTestSupport.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/SqlitePrefsBackend.h"

namespace engine {
namespace {

// Every write that would grow a file fails, as on a full disk.
void FillDisk() {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

void FreeDisk() {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

constexpr uid_t Nobody = 65534;

// The database (and, unless `folderMode` allows writing, its folder) becomes read-only for
// this process, as on a read-only file system. A process of the super-user, whom file
// modes do not bind, takes another user's identity but keeps the right to take its own back.
void TakeWriteAccess(const std::filesystem::path& folder, mode_t folderMode) {
    ::chmod(folder.c_str(), folderMode);
    ::chmod((folder / "prefs.sqlite").c_str(), 0444);
    if (::geteuid() == 0 && (::setresgid(Nobody, Nobody, 0) != 0 || ::setresuid(Nobody, Nobody, 0) != 0)) ::_exit(4);
}

void GiveWriteAccess(const std::filesystem::path& folder) {
    if (::getuid() == Nobody && (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0)) ::_exit(5);
    ::chmod(folder.c_str(), 0755);
    ::chmod((folder / "prefs.sqlite").c_str(), 0644);
}

struct Circumstance {
    const char* what;
    void (*block)(const std::filesystem::path& folder);
    void (*unblock)(const std::filesystem::path& folder);
    bool blockedAtOpen;  // otherwise the store opens normally and the circumstance arises later
};

const Circumstance Circumstances[] = {
    {"full disk at open", [](const std::filesystem::path&) { FillDisk(); },
     [](const std::filesystem::path&) { FreeDisk(); }, true},
    {"full disk while running", [](const std::filesystem::path&) { FillDisk(); },
     [](const std::filesystem::path&) { FreeDisk(); }, false},
    {"read-only folder at open", [](const std::filesystem::path& folder) { TakeWriteAccess(folder, 0555); },
     GiveWriteAccess, true},
    {"read-only file at open", [](const std::filesystem::path& folder) { TakeWriteAccess(folder, 0777); },
     GiveWriteAccess, true},
};

class CircumstancesTest : public test::PrefsTest {
protected:
    static void StoreProgress(const std::filesystem::path& path) {
        PreferenceStore store(SqlitePrefsBackend::Open(path));
        store.SetInt("LevelNumber", 4);
        store.SetString("ABTest", "B");
        ASSERT_TRUE(store.Flush());
    }

    // What the store does under the circumstance, then after it has passed.
    std::string Observe(const Circumstance& c, const std::filesystem::path& folder) {
        const auto path = folder / "prefs.sqlite";
        std::ostringstream report;
        if (c.blockedAtOpen) c.block(folder);
        auto store = std::make_unique<PreferenceStore>(SqlitePrefsBackend::Open(path));
        if (!c.blockedAtOpen) c.block(folder);
        report << "served " << store->GetInt("LevelNumber", 0) << " " << store->GetString("ABTest", "") << "\n";
        store->SetInt("LevelNumber", 5);
        const bool first = store->Flush();
        store->SetFloat("Volume", 0.5f);
        const bool second = store->Flush();
        report << "flushes " << first << second << ", pending " << store->HasPendingChanges() << ", problem "
               << !store->SaveProblem().empty() << "\n";
        const auto errors = log_->Texts(LogLevel::Error);
        report << "errors " << errors.size() << ", naming the file "
               << (!errors.empty() && errors[0].find(path.string()) != std::string::npos) << "\n";
        c.unblock(folder);
        report << "flush after " << store->Flush() << ", problem " << !store->SaveProblem().empty() << "\n";
        return report.str();
    }
};

TEST_F(CircumstancesTest, StoreKeepsTheFileServesItAndSavesWhenItCanAgain) {
    for (const auto& c : Circumstances) {
        const test::TemporaryFolder folder;
        const auto path = folder.Path() / "prefs.sqlite";
        StoreProgress(path);
        log_->Clear();
        EXPECT_EQ(test::RunInChild([&] { return Observe(c, folder.Path()); }),
                  "served 4 B\n"
                  "flushes 00, pending 1, problem 1\n"
                  "errors 1, naming the file 1\n"
                  "flush after 1, problem 0\n")
            << c.what;
        PreferenceStore reopened(SqlitePrefsBackend::Open(path));
        EXPECT_EQ(reopened.GetInt("LevelNumber", 0), 5) << c.what;
        EXPECT_EQ(reopened.GetString("ABTest", ""), "B") << c.what;
        EXPECT_EQ(reopened.GetFloat("Volume", 0), 0.5f) << c.what;
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.sqlite.corrupt-1")) << c.what;
        EXPECT_TRUE(log_->Entries().empty()) << c.what;
    }
}

}  // namespace
}  // namespace engine
