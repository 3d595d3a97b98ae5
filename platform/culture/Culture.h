#pragma once
// A culture: how numbers and dates are written and how texts sort in one language and
// region, from ICU's locale data. The invariant culture is culture-neutral and fixed.
#include <memory>
#include <string>
#include <string_view>

#include "platform/culture/NumberFormatInfo.h"

namespace engine {

class Culture {
public:
    // Accepts "de-DE", "de_DE", POSIX forms such as "de_DE.UTF-8@euro", and bare languages
    // ("en"). "", "C" and "POSIX" give the invariant culture. Null for a language ICU
    // does not know.
    static std::shared_ptr<const Culture> Create(std::string_view name);
    static std::shared_ptr<const Culture> Invariant();

    struct Impl;
    struct Data {
        std::string name;
        NumberFormatInfo numberFormat;
        std::string shortDatePattern;
        std::string longTimePattern;
    };
    Culture(Data data, std::unique_ptr<Impl> impl);
    ~Culture();
    Culture(const Culture&) = delete;
    Culture& operator=(const Culture&) = delete;

    // Language tag such as "de-DE"; empty for the invariant culture.
    const std::string& Name() const { return data_.name; }
    bool IsInvariant() const { return data_.name.empty(); }
    const NumberFormatInfo& NumberFormat() const { return data_.numberFormat; }
    // Date and time patterns in ICU's pattern syntax: the short date with a four-digit
    // year ("dd.MM.yyyy") and the long time, to the second ("HH:mm:ss").
    const std::string& ShortDatePattern() const { return data_.shortDatePattern; }
    const std::string& LongTimePattern() const { return data_.longTimePattern; }

    // Culture-aware order of two UTF-8 texts: negative, zero or positive.
    int Compare(std::string_view a, std::string_view b) const;

    const Impl& Icu() const { return *impl_; }

private:
    Data data_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
