#pragma once
// The engine's current culture, used wherever text is written or read "in the current
// culture". It starts as the culture the environment names (LC_ALL, else LANG) and can be
// replaced by the program or a test.
#include <memory>
#include <string_view>

#include "platform/culture/Culture.h"

namespace engine {

class CurrentCulture {
public:
    static std::shared_ptr<const Culture> Get();
    // Null goes back to the environment's culture.
    static void Set(std::shared_ptr<const Culture> culture);
    // The culture of LC_ALL, else of LANG; the invariant culture when neither is set, or
    // (with a warning in the log) when the one set names no known language.
    static std::shared_ptr<const Culture> FromEnvironment();
};

// Makes a culture current for the guard's lifetime, then puts the previous one back.
class ScopedCulture {
public:
    explicit ScopedCulture(std::shared_ptr<const Culture> culture);
    // A culture by name ("de-DE"); the invariant culture for a name ICU does not know.
    explicit ScopedCulture(std::string_view name);
    ~ScopedCulture();
    ScopedCulture(const ScopedCulture&) = delete;
    ScopedCulture& operator=(const ScopedCulture&) = delete;

private:
    std::shared_ptr<const Culture> previous_;
};

}  // namespace engine
