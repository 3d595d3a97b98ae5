// A process killed without warning keeps exactly what it flushed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "PrefsTestSupport.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/SqlitePrefsBackend.h"

namespace engine {
namespace {

class DurabilityTest : public test::PrefsTest {};

// Runs in the child: writes, flushes, writes more, tells the parent, and waits to be killed.
[[noreturn]] void WriteAndWait(const std::filesystem::path& path, int readyFd) {
    // The forked child has its own copy of the test process, so from here on it ends only by
    // `_exit` or by a signal and never runs the parent's remaining test code.
    PreferenceStore store(SqlitePrefsBackend::Open(path));
    store.SetInt("LevelNumber", 3);
    store.SetString("ABTest", "A");
    store.SetFloat("Volume", 0.75f);
    store.SetInt("Doomed", 1);
    // Leaving without a byte on the pipe makes the parent's read return 0, and its check on `got`
    // then reports this exit status.
    if (!store.Flush()) ::_exit(2);
    // Nothing from here on is flushed. Any of these four calls reaching the file would show in the
    // parent's checks, for example as LevelNumber 4 instead of 3.
    store.SetInt("LevelNumber", 4);
    store.SetString("Extra", "never saved");
    store.DeleteKey("ABTest");
    store.DeleteAll();
    const char ready = 'r';
    if (::write(readyFd, &ready, 1) != 1) ::_exit(3);
    // A handled signal would make `pause` return, hence the loop. It also keeps `store` from being
    // destroyed, so only the earlier flush can have saved anything.
    for (;;) ::pause();
}

TEST_F(DurabilityTest, KilledWriterLeavesExactlyTheFlushedValues) {
    {
        // The inner scope closes this store before the fork, because an SQLite connection must not
        // be carried into a child process.
        PreferenceStore store(SqlitePrefsBackend::Open(DatabasePath()));
        store.SetInt("Earlier", 7);
        ASSERT_TRUE(store.Flush());
    }
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        WriteAndWait(DatabasePath(), pipeFds[1]);
    }
    ::close(pipeFds[1]);
    char ready = 0;
    // Blocks until the child reports or dies. Death gives 0 only because the parent has already
    // closed its own writing end.
    const auto got = ::read(pipeFds[0], &ready, 1);
    ::close(pipeFds[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(got, 1) << "the writer exited early with status " << status;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    PreferenceStore store(SqlitePrefsBackend::Open(DatabasePath()));
    EXPECT_EQ(store.GetInt("Earlier", 0), 7);
    EXPECT_EQ(store.GetInt("LevelNumber", 0), 3);
    EXPECT_EQ(store.GetString("ABTest", ""), "A");
    EXPECT_EQ(store.GetFloat("Volume", 0), 0.75f);
    EXPECT_EQ(store.GetInt("Doomed", 0), 1);
    EXPECT_FALSE(store.HasKey("Extra"));
    EXPECT_TRUE(log_->Entries().empty());
}

}  // namespace
}  // namespace engine
