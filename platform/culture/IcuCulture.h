#pragma once
// What a culture keeps of ICU, and how its data is read from ICU's locale data. Used by
// the culture library's own sources only.
#include <unicode/coll.h>
#include <unicode/locid.h>

#include <memory>

#include "platform/culture/Culture.h"

namespace engine {

struct Culture::Impl {
    icu::Locale locale;
    std::unique_ptr<icu::Collator> collator;
};

NumberFormatInfo ReadIcuNumberFormat(const icu::Locale& locale);
// Short date (year widened to four digits) and medium time patterns of the locale.
void ReadIcuDatePatterns(const icu::Locale& locale, Culture::Data& data);
bool IcuKnowsLanguage(const icu::Locale& locale);

}  // namespace engine
