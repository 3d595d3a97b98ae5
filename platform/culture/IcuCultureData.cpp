// Reads a culture's number symbols, layouts and date patterns from ICU's locale data.
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/ucurr.h>

#include <memory>
#include <string>

#include "platform/culture/IcuCulture.h"

namespace engine {
namespace {

std::string Utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Locale patterns may put a no-break or narrow no-break space beside a symbol, so these count as
// spacing just as a plain space does.
bool IsSpaceLike(char16_t c) { return c == u' ' || c == u'\u00A0' || c == u'\u202F'; }

// Where a symbol (currency or percent sign) sits against the digits of a number pattern.
struct AffixLayout {
    bool symbolFirst = false;
    bool spaced = false;
    // An opening parenthesis occurs somewhere in the subpattern.
    bool parenthesised = false;
    // A minus stands between the symbol and the digits, as in "¤-#,##0.00".
    bool signAfterSymbol = false;
};

bool IsDigitPlaceholder(char16_t c) { return c == u'#' || c == u'0'; }

// Finds the outermost digit placeholders and looks only at the gap between them and the symbol. In
// "#,##0.00 ¤" the symbol follows the last '0' and the gap holds one space, so the result is
// symbol last, spaced.
AffixLayout LayoutOf(const icu::UnicodeString& subpattern, char16_t symbol) {
    AffixLayout layout;
    const std::int32_t at = subpattern.indexOf(symbol);
    // A pattern without the symbol gets the default layout: symbol last, unspaced.
    if (at < 0) return layout;
    std::int32_t firstDigit = 0;
    while (firstDigit < subpattern.length() && !IsDigitPlaceholder(subpattern[firstDigit])) ++firstDigit;
    std::int32_t lastDigit = subpattern.length() - 1;
    while (lastDigit > 0 && !IsDigitPlaceholder(subpattern[lastDigit])) --lastDigit;
    layout.symbolFirst = at < firstDigit;
    // The text between the symbol and the digits.
    const std::int32_t from = layout.symbolFirst ? at + 1 : lastDigit + 1;
    const std::int32_t to = layout.symbolFirst ? firstDigit : at;
    for (std::int32_t i = from; i < to; ++i) {
        layout.spaced = layout.spaced || IsSpaceLike(subpattern[i]);
        layout.signAfterSymbol = layout.signAfterSymbol || subpattern[i] == u'-';
    }
    layout.parenthesised = subpattern.indexOf(u'(') >= 0;
    return layout;
}

// Takes ownership of `created`. A null pointer or a format of another class gives null, and in the
// latter case the object is freed here.
std::unique_ptr<icu::DecimalFormat> DecimalFormatOf(icu::NumberFormat* created) {
    std::unique_ptr<icu::NumberFormat> format(created);
    auto* decimal = dynamic_cast<icu::DecimalFormat*>(format.get());
    if (!decimal) return nullptr;
    // Ownership moves to the pointer of the derived type; without the release both pointers would
    // delete the same object.
    format.release();
    return std::unique_ptr<icu::DecimalFormat>(decimal);
}

// The positive and (when written out) negative parts of an ICU number pattern.
struct Subpatterns {
    icu::UnicodeString positive;
    icu::UnicodeString negative;
};

// ICU separates the two parts with ';'. A null format leaves both parts empty, and a pattern
// without ';' leaves the negative one empty, which callers take as "derive it from the positive".
Subpatterns PatternOf(const icu::DecimalFormat* format) {
    Subpatterns parts;
    if (!format) return parts;
    icu::UnicodeString pattern;
    format->toPattern(pattern);
    const std::int32_t split = pattern.indexOf(u';');
    if (split < 0) {
        parts.positive = pattern;
    } else {
        parts.positive = pattern.tempSubString(0, split);
        parts.negative = pattern.tempSubString(split + 1);
    }
    return parts;
}

// The two flags serve as indices 0 and 1, so the rows of each table are symbol last, then symbol
// first, and the columns unspaced, then spaced.
int PatternFor(const AffixLayout& layout, const int (&bySymbolFirstAndSpace)[2][2]) {
    return bySymbolFirstAndSpace[layout.symbolFirst][layout.spaced];
}

// Translates ICU's currency pattern into the pattern numbers listed in NumberFormatInfo.h. When
// ICU has no usable format, `info` keeps the values it came with.
void ReadCurrencyLayout(const icu::Locale& locale, NumberFormatInfo& info) {
    UErrorCode status = U_ZERO_ERROR;
    const auto format = DecimalFormatOf(icu::NumberFormat::createCurrencyInstance(locale, status));
    if (U_FAILURE(status) || !format) return;
    const Subpatterns parts = PatternOf(format.get());
    const AffixLayout positive = LayoutOf(parts.positive, u'\u00A4');
    // [symbol first][spaced]
    constexpr int positives[2][2] = {{1, 3}, {0, 2}};
    // The table values are those pattern numbers: "#,##0.00 ¤" without a negative part gives
    // positive 3 "n $" and, from this table, negative 8 "-n $".
    constexpr int minusPrefixed[2][2] = {{5, 8}, {1, 9}};
    constexpr int parenthesised[2][2] = {{4, 15}, {0, 14}};
    constexpr int minusAfterSymbol[2][2] = {{5, 8}, {2, 12}};
    info.currencyPositivePattern = PatternFor(positive, positives);
    // Without a negative part the positive layout is used, with the minus in front. It can have
    // neither flag from a plain positive pattern, so it reaches the last branch below.
    const AffixLayout negative = parts.negative.isEmpty() ? positive : LayoutOf(parts.negative, u'\u00A4');
    if (negative.parenthesised)
        info.currencyNegativePattern = PatternFor(negative, parenthesised);
    else if (negative.signAfterSymbol)
        info.currencyNegativePattern = PatternFor(negative, minusAfterSymbol);
    else
        info.currencyNegativePattern = PatternFor(negative, minusPrefixed);
    // The number of decimals comes from the currency format itself, since currencies differ in it.
    info.currencyDecimalDigits = format->getMaximumFractionDigits();
}

// Only the positive part is read; the negative layout is the same one with a minus in front. A
// pattern such as "#,##0 %" gives 0 for both, "n %" and "-n %". The number of percent decimals is
// left as it was.
void ReadPercentLayout(const icu::Locale& locale, NumberFormatInfo& info) {
    UErrorCode status = U_ZERO_ERROR;
    const auto format = DecimalFormatOf(icu::NumberFormat::createPercentInstance(locale, status));
    if (U_FAILURE(status) || !format) return;
    const AffixLayout layout = LayoutOf(PatternOf(format.get()).positive, u'%');
    constexpr int positives[2][2] = {{1, 0}, {2, 3}};
    constexpr int negatives[2][2] = {{1, 0}, {2, 7}};
    info.percentPositivePattern = PatternFor(layout, positives);
    info.percentNegativePattern = PatternFor(layout, negatives);
}

// Sizes are stored from the decimal point leftwards, so the primary size goes first. A primary
// size of 3 and a secondary of 2 give {3, 2}, which groups 1234567 as 12,34,567. No secondary
// size, or an equal one, needs a single entry because the last size repeats.
void ReadGrouping(const icu::Locale& locale, NumberFormatInfo& info) {
    UErrorCode status = U_ZERO_ERROR;
    const auto format = DecimalFormatOf(icu::NumberFormat::createInstance(locale, status));
    if (U_FAILURE(status) || !format) return;
    const int primary = format->getGroupingSize();
    const int secondary = format->getSecondaryGroupingSize();
    if (primary <= 0)
        info.groupSizes = {0};
    else if (secondary > 0 && secondary != primary)
        info.groupSizes = {primary, secondary};
    else
        info.groupSizes = {primary};
}

// Every run of the year field becomes "yyyy", so no date loses its century.
icu::UnicodeString WidenYear(const icu::UnicodeString& pattern) {
    icu::UnicodeString out;
    bool quoted = false;
    for (std::int32_t i = 0; i < pattern.length(); ++i) {
        const char16_t c = pattern[i];
        // Quoted text is literal, so a 'y' inside it is not a year field. A doubled quote flips
        // the flag twice and leaves it unchanged.
        if (c == u'\'') quoted = !quoted;
        if (quoted || c != u'y') {
            out.append(c);
            continue;
        }
        while (i + 1 < pattern.length() && pattern[i + 1] == u'y') ++i;
        // The loop above has skipped the rest of the run, so "d/M/yy" becomes "d/M/yyyy" and a
        // longer run is not widened twice.
        out.append(u"yyyy");
    }
    return out;
}

// Takes ownership of `created`. A null pointer or a format that has no pattern gives an empty
// string, which ReadIcuDatePatterns replaces with a fixed pattern.
icu::UnicodeString PatternOf(icu::DateFormat* created) {
    std::unique_ptr<icu::DateFormat> format(created);
    icu::UnicodeString pattern;
    if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(format.get())) simple->toPattern(pattern);
    return pattern;
}

}  // namespace

// Compares the language code alone, so an unlisted region or script of a listed language still
// counts as known.
bool IcuKnowsLanguage(const icu::Locale& locale) {
    std::int32_t count = 0;
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    for (std::int32_t i = 0; i < count; ++i)
        if (std::string_view(available[i].getLanguage()) == locale.getLanguage()) return true;
    return false;
}

// Starts from the invariant defaults and overwrites what ICU supplies. If the symbols cannot be
// loaded the defaults are returned whole; after that, each layout reader can fail by itself
// without undoing the others. The decimals and negative pattern of plain numbers are not read and
// stay at 2 and "-n".
NumberFormatInfo ReadIcuNumberFormat(const icu::Locale& locale) {
    NumberFormatInfo info;
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(locale, status);
    if (U_FAILURE(status)) return info;
    using S = icu::DecimalFormatSymbols;
    const auto symbol = [&](S::ENumberFormatSymbol which) { return Utf8(symbols.getConstSymbol(which)); };
    info.decimalSeparator = symbol(S::kDecimalSeparatorSymbol);
    info.groupSeparator = symbol(S::kGroupingSeparatorSymbol);
    info.negativeSign = symbol(S::kMinusSignSymbol);
    info.positiveSign = symbol(S::kPlusSignSymbol);
    info.nanSymbol = symbol(S::kNaNSymbol);
    info.positiveInfinitySymbol = symbol(S::kInfinitySymbol);
    // ICU has one infinity symbol, so the negative form is put together here and needs both parts
    // read first.
    info.negativeInfinitySymbol = info.negativeSign + info.positiveInfinitySymbol;
    info.currencySymbol = symbol(S::kCurrencySymbol);
    // Money has separators of its own, as some locales write amounts differently from plain
    // numbers.
    info.currencyDecimalSeparator = symbol(S::kMonetarySeparatorSymbol);
    info.currencyGroupSeparator = symbol(S::kMonetaryGroupingSeparatorSymbol);
    info.percentSymbol = symbol(S::kPercentSymbol);
    info.perMilleSymbol = symbol(S::kPerMillSymbol);
    ReadGrouping(locale, info);
    ReadCurrencyLayout(locale, info);
    ReadPercentLayout(locale, info);
    return info;
}

void ReadIcuDatePatterns(const icu::Locale& locale, Culture::Data& data) {
    const icu::UnicodeString date =
        WidenYear(PatternOf(icu::DateFormat::createDateInstance(icu::DateFormat::kShort, locale)));
    icu::UnicodeString time = PatternOf(icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium, locale));
    // Narrow and no-break spaces (as before "AM") would make typed-in text fail to parse.
    time.findAndReplace(u"\u202F", u" ").findAndReplace(u"\u00A0", u" ");
    data.shortDatePattern = date.isEmpty() ? "MM/dd/yyyy" : Utf8(date);
    data.longTimePattern = time.isEmpty() ? "HH:mm:ss" : Utf8(time);
}

}  // namespace engine
