/*
 * Checks where the preference file is placed and how the static Prefs functions switch from one
 * store to another. The location cases set environment variables through a helper that puts the
 * old values back, then compare the path chosen from flag, variables and home folder. The registry
 * tests install a ScopedPrefs first, so that opening a file or installing another store inside it
 * does not outlast the test.
 */
#include "platform/prefs/Prefs.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "PrefsTestSupport.h"
#include "platform/prefs/PrefsLocation.h"

namespace engine {
namespace {

// Sets or clears environment variables for one test and restores them after.
class Environment {
public:
    void Set(const char* name, const char* value) {
        // The old value is copied into a string before the change, because `setenv` and `unsetenv`
        // may invalidate the pointer from `getenv`. Only the pointer to `name` is kept, so the
        // name must outlive this object.
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~Environment() {
        // Goes backwards so that a name set twice ends with its first value: going from A to B to
        // C saves A and then B, and restoring B and then A leaves A.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                ::setenv(it->first, it->second->c_str(), 1);
            else
                ::unsetenv(it->first);
        }
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// The inputs of one path decision. Null means not given or not set, while "" means given but
// empty; both must fall through to the next source.
struct LocationCase {
    const char* flag;
    const char* dataDir;
    const char* xdg;
    const char* home;
    const char* expected;
};

// Each row drops or spoils the sources before the one expected to win. In the fifth, the empty
// variable and the relative XDG path are both passed over, which leaves the folder under HOME.
const LocationCase LocationCases[] = {
    {"/flag", "/env", "/xdg", "/home/u", "/flag/prefs.sqlite"},
    {nullptr, "/env", "/xdg", "/home/u", "/env/prefs.sqlite"},
    {"", "/env", "/xdg", "/home/u", "/env/prefs.sqlite"},
    {nullptr, nullptr, "/xdg", "/home/u", "/xdg/dropstep/prefs.sqlite"},
    {nullptr, "", "relative/xdg", "/home/u", "/home/u/.local/share/dropstep/prefs.sqlite"},
    {nullptr, nullptr, nullptr, "/home/u", "/home/u/.local/share/dropstep/prefs.sqlite"},
};

TEST(PrefsLocationTest, FlagThenVariableThenXdgThenHome) {
    for (const auto& c : LocationCases) {
        Environment environment;
        environment.Set(DataDirVariable, c.dataDir);
        environment.Set("XDG_DATA_HOME", c.xdg);
        environment.Set("HOME", c.home);
        const auto flag = c.flag ? std::optional<std::filesystem::path>(c.flag) : std::nullopt;
        EXPECT_EQ(DefaultPrefsPath(flag), std::filesystem::path(c.expected)) << c.expected;
    }
}

class PrefsRegistryTest : public test::PrefsTest {};

TEST_F(PrefsRegistryTest, ScopedStoreReplacesTheInstalledOneForItsLifetime) {
    Prefs::SetInt("outer", 1);
    {
        const ScopedPrefs scoped;
        EXPECT_FALSE(Prefs::HasKey("outer"));
        Prefs::SetString("inner", "x");
        EXPECT_TRUE(Prefs::Flush());
    }
    EXPECT_EQ(Prefs::GetInt("outer"), 1);
    EXPECT_FALSE(Prefs::HasKey("inner"));
    // The store seen here is still in place after this test, so "outer" is removed to keep it from
    // showing up in later ones.
    Prefs::DeleteAll();
}

TEST_F(PrefsRegistryTest, OpenDefaultUsesTheGivenDataFolder) {
    const ScopedPrefs scoped;
    const auto path = Prefs::OpenDefault(folder_.Path() / "data");
    EXPECT_EQ(path, folder_.Path() / "data" / "prefs.sqlite");
    Prefs::SetFloat("Volume", 0.5f);
    EXPECT_TRUE(Prefs::Flush());
    // Replaces the file's store by one without Volume. The value read after OpenFile must
    // therefore come from the disk and not from memory.
    Prefs::Install(nullptr);
    EXPECT_FALSE(Prefs::HasKey("Volume"));
    Prefs::OpenFile(*path);
    EXPECT_EQ(Prefs::GetFloat("Volume"), 0.5f);
}

TEST_F(PrefsRegistryTest, OpenDefaultFollowsTheEnvironmentVariable) {
    const ScopedPrefs scoped;
    Environment environment;
    // The temporary path lives until the end of this statement, which is long enough because
    // `setenv` copies the text.
    environment.Set(DataDirVariable, (folder_.Path() / "env").c_str());
    EXPECT_EQ(Prefs::OpenDefault(), folder_.Path() / "env" / "prefs.sqlite");
    Prefs::SetInt("x", 1);
    EXPECT_TRUE(Prefs::Flush());
    EXPECT_TRUE(std::filesystem::exists(folder_.Path() / "env" / "prefs.sqlite"));
}

}  // namespace
}  // namespace engine
