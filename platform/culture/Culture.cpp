/*
 * Turns a locale name into a culture: the name is reduced to an ICU locale id, ICU supplies the
 * number format and date patterns, and Build adds the collator that Compare sorts with. The
 * invariant culture takes fixed patterns and the root locale instead. A finished culture is shared
 * as a const object.
 */
#include "platform/culture/Culture.h"

#include <utility>

#include "platform/culture/IcuCulture.h"

namespace engine {
namespace {

// "de_DE.UTF-8@euro" -> "de_DE"; "de-DE" -> "de_DE".
std::string LocaleId(std::string_view name) {
    // With neither mark present the search gives npos, and substr then keeps the whole name.
    std::string id(name.substr(0, name.find_first_of(".@")));
    for (char& c : id)
        if (c == '-') c = '_';
    return id;
}

bool NamesInvariant(std::string_view name) {
    // The suffix is cut off first, so "C.UTF-8" counts as invariant too.
    const std::string id = LocaleId(name);
    return id.empty() || id == "C" || id == "POSIX";
}

std::unique_ptr<icu::Collator> CollatorFor(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(locale, status));
    // U_SUCCESS also accepts ICU's warnings, such as a fallback to the root collation; only real
    // errors give null.
    return U_SUCCESS(status) ? std::move(collator) : nullptr;
}

std::shared_ptr<const Culture> Build(Culture::Data data, const icu::Locale& locale) {
    auto collator = CollatorFor(locale);
    if (!collator) return nullptr;
    return std::make_shared<const Culture>(std::move(data),
                                           std::make_unique<Culture::Impl>(Culture::Impl{locale, std::move(collator)}));
}

std::shared_ptr<const Culture> MakeInvariant() {
    Culture::Data data{"", NumberFormatInfo{}, "MM/dd/yyyy", "HH:mm:ss"};
    return Build(std::move(data), icu::Locale::getRoot());
}

}  // namespace

std::shared_ptr<const Culture> Culture::Invariant() {
    // Built on the first call, once even if several threads arrive together, and then shared.
    static const std::shared_ptr<const Culture> invariant = MakeInvariant();
    return invariant;
}

std::shared_ptr<const Culture> Culture::Create(std::string_view name) {
    if (NamesInvariant(name)) return Invariant();
    const icu::Locale locale = icu::Locale::createCanonical(LocaleId(name).c_str());
    if (locale.isBogus() || !IcuKnowsLanguage(locale)) return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    Data data;
    locale.toLanguageTag<std::string>(status).swap(data.name);
    if (U_FAILURE(status)) return nullptr;
    data.numberFormat = ReadIcuNumberFormat(locale);
    ReadIcuDatePatterns(locale, data);
    return Build(std::move(data), locale);
}

Culture::Culture(Data data, std::unique_ptr<Impl> impl) : data_(std::move(data)), impl_(std::move(impl)) {}

// Defined here because destroying the unique_ptr needs the complete Impl.
Culture::~Culture() = default;

int Culture::Compare(std::string_view a, std::string_view b) const {
    UErrorCode status = U_ZERO_ERROR;
    const auto piece = [](std::string_view s) {
        return icu::StringPiece(s.data(), static_cast<std::int32_t>(s.size()));
    };
    const UCollationResult result = impl_->collator->compareUTF8(piece(a), piece(b), status);
    // If ICU reports an error the order falls back to plain byte order.
    if (U_FAILURE(status)) return a.compare(b);
    return static_cast<int>(result);
}

}  // namespace engine
