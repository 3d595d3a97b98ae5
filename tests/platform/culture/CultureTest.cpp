/*
 * Checks how names resolve to cultures, how a culture orders strings, and how the process chooses
 * its current culture. The environment tests change process-wide variables through a guard that
 * puts them back, and the current culture is likewise restored by a scope.
 */
#include "platform/culture/Culture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "CultureNames.h"
#include "platform/core/Log.h"
#include "platform/culture/CurrentCulture.h"

namespace engine {
namespace {

using test::CultureNamed;

TEST(CultureTest, NamesInPosixOrTagFormGiveTheSameCulture) {
    for (const char* name : {"de-DE", "de_DE", "de_DE.UTF-8", "de_DE.UTF-8@euro"}) {
        const auto culture = Culture::Create(name);
        ASSERT_NE(culture, nullptr) << name;
        EXPECT_EQ(culture->Name(), "de-DE");
        EXPECT_EQ(culture->NumberFormat().decimalSeparator, ",");
        EXPECT_EQ(culture->NumberFormat().groupSeparator, ".");
        EXPECT_EQ(culture->NumberFormat().currencySymbol, "\u20AC");
    }
    EXPECT_EQ(Culture::Create("en")->Name(), "en");
    EXPECT_EQ(Culture::Create("qq_ZZ"), nullptr);
}

TEST(CultureTest, PosixNamesGiveTheInvariantCulture) {
    for (const char* name : {"", "C", "POSIX", "C.UTF-8"}) {
        // Compares pointers, so these names must give the invariant instance itself and not an
        // equal copy.
        EXPECT_EQ(Culture::Create(name), Culture::Invariant()) << name;
    }
    EXPECT_TRUE(Culture::Invariant()->IsInvariant());
    EXPECT_EQ(Culture::Invariant()->ShortDatePattern(), "MM/dd/yyyy");
}

TEST(CultureTest, CompareSortsTheWayTheLanguageDoes) {
    const auto german = CultureNamed("de-DE");
    EXPECT_LT(german->Compare("\u00C4pfel", "Zebra"), 0);  // byte order would put Ä last
    // Byte order would put the lower-case word after the upper-case one.
    EXPECT_LT(german->Compare("apfel", "Birne"), 0);
    EXPECT_GT(german->Compare("b", "a"), 0);
    EXPECT_EQ(german->Compare("Gr\u00FC\u00DFe", "Gr\u00FC\u00DFe"), 0);
    std::vector<std::string> names = {"zoe", "\u00C9mile", "Adam", "eve"};
    const auto sv = CultureNamed("sv-SE");
    std::sort(names.begin(), names.end(),
              [&](const auto& a, const auto& b) { return Culture::Invariant()->Compare(a, b) < 0; });
    // The accented letter sorts with plain e, so the next letters decide: m comes before v.
    EXPECT_EQ(names, (std::vector<std::string>{"Adam", "\u00C9mile", "eve", "zoe"}));
    // Swedish sorts Ö after Z, German sorts it with O.
    EXPECT_GT(sv->Compare("\u00D6l", "Zebra"), 0);
    EXPECT_LT(german->Compare("\u00D6l", "Zebra"), 0);
}

// Sets an environment variable for one scope, or unsets it when the value is null, and restores
// the earlier state on destruction.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // Copied because the pointer from getenv may no longer be valid after setenv.
        if (const char* old = std::getenv(name)) previous_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnvironment() {
        if (previous_)
            ::setenv(name_, previous_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Not copied, so the string must outlive the guard; the tests pass literals.
    const char* name_;
    // Empty when the variable was unset, which the destructor must tell apart from a variable set
    // to an empty string.
    std::optional<std::string> previous_;
};

// A null variable is unset for the case; an empty culture is the name of the invariant one.
struct EnvironmentCase {
    const char* lcAll;
    const char* lang;
    const char* culture;
};

// An empty LC_ALL falls through to LANG, but "C" counts as a choice and gives the invariant
// culture even with a German LANG.
const EnvironmentCase EnvironmentCases[] = {
    {"de_DE.UTF-8", "en_US.UTF-8", "de-DE"},
    {nullptr, "en_US.UTF-8", "en-US"},
    {"", "fr_FR.UTF-8", "fr-FR"},
    {nullptr, nullptr, ""},
    {"C", "de_DE.UTF-8", ""},
};

TEST(CurrentCultureTest, ComesFromLcAllThenLang) {
    for (const auto& c : EnvironmentCases) {
        // Both guards end with each iteration, so no case sees the variables of the one before.
        const ScopedEnvironment lcAll("LC_ALL", c.lcAll);
        const ScopedEnvironment lang("LANG", c.lang);
        EXPECT_EQ(CurrentCulture::FromEnvironment()->Name(), c.culture);
    }
}

TEST(CurrentCultureTest, UnknownEnvironmentCultureIsLoggedAndInvariant) {
    Log::SetConsoleEnabled(false);
    auto capture = std::make_shared<LogCapture>();
    const ScopedLogSink sink(capture);
    const ScopedEnvironment lcAll("LC_ALL", "qq_ZZ.UTF-8");
    EXPECT_TRUE(CurrentCulture::FromEnvironment()->IsInvariant());
    EXPECT_TRUE(
        capture->Contains(LogLevel::Warning, "Unknown culture \"qq_ZZ.UTF-8\" in LC_ALL; using the invariant culture"));
}

TEST(CurrentCultureTest, ProgramAndTestsCanSetIt) {
    const auto before = CurrentCulture::Get();
    {
        const ScopedCulture culture("de-DE");
        EXPECT_EQ(CurrentCulture::Get()->Name(), "de-DE");
        CurrentCulture::Set(CultureNamed("en-GB"));
        EXPECT_EQ(CurrentCulture::Get()->Name(), "en-GB");
    }
    // The scope brings back the culture from before it, even though Set replaced its own culture
    // in between.
    EXPECT_EQ(CurrentCulture::Get(), before);
}

}  // namespace
}  // namespace engine
