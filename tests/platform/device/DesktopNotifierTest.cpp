// The desktop notification service is reached through a `notify-send` found on the PATH,
// with the texts as separate arguments. A stand-in program records what it was given.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/device/DesktopNotifier.h"
#include "platform/serialize/TextFiles.h"

namespace {

// Sets an environment variable for the guard's lifetime.
class ScopedVariable {
public:
    // The old value is copied because setenv may invalidate the pointer that getenv returned. A
    // variable that was not set leaves previous_ empty, which the destructor tells apart from one
    // set to an empty text. The name is kept as a bare pointer and must outlive the guard.
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (previous_)
            setenv(name_, previous_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> previous_;
};

class DesktopNotifierTest : public ::testing::Test {
protected:
    DesktopNotifierTest() {
        // Removes what an earlier run left, so that an old args file cannot satisfy the test. The
        // folder member is already initialised when this body runs.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Writes each argument on a line of its own.
        const auto program = folder / "notify-send";
        engine::serialize::WriteTextFile(program, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                                                      (folder / "args").string() + "\"\n");
        // Without execute permission the script could not be run as a program found on the PATH.
        chmod(program.c_str(), 0755);
    }
    const std::filesystem::path folder = std::filesystem::path(DROPSTEP_TEST_BINARY_DIR) / "notifier" /
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(DesktopNotifierTest, TitleAndMessageArriveAsSeparateArgumentsUntouched) {
    // The test's folder comes first, so its notify-send is found ahead of an installed one.
    const ScopedVariable path("PATH", folder.string() + ":/usr/bin:/bin");
    const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    engine::DesktopNotifier notifier;
    ASSERT_TRUE(notifier.Reachable());
    // The `--` expected below ends the options, which keeps a title starting with `-t 0` from
    // being read as one. The quotes, backticks and `$(...)` would change if a shell expanded them
    // on the way.
    ASSERT_TRUE(notifier.Notify("Dropstep", "-t 0 $(rm -rf ~)", "it's \"quoted\"; `ls`", true));
    // The program has to finish before its args file is read.
    notifier.WaitForAll();
    EXPECT_EQ(engine::serialize::ReadTextFile(folder / "args"),
              "--app-name=Dropstep\n--urgency=low\n--\n-t 0 $(rm -rf ~)\nit's \"quoted\"; `ls`\n");
}

TEST_F(DesktopNotifierTest, WithoutASessionBusTheServiceIsUnreachable) {
    const ScopedVariable path("PATH", folder.string());
    const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", "");
    engine::DesktopNotifier notifier;
    EXPECT_FALSE(notifier.Reachable());
    EXPECT_FALSE(notifier.Notify("Dropstep", "title", "message", false));
}

}  // namespace
