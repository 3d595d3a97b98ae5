/*
 * Answers offset queries for a time zone through ICU. Create and Host both pass a fresh ICU zone
 * to Wrap, which yields null for an unusable one. The queries convert ticks to ICU's milliseconds
 * and the offsets back, and report a zero offset when ICU signals an error.
 */
#include "platform/time/IcuTimeZone.h"

#include <unicode/basictz.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include "platform/time/DateTime.h"

namespace engine {

// Defined here so that the header needs no ICU includes.
struct IcuTimeZone::Impl {
    std::unique_ptr<icu::BasicTimeZone> zone;
};

namespace {

// ICU counts milliseconds since 1970-01-01 UTC.
UDate ToIcuDate(std::int64_t ticks) {
    // The epoch is subtracted as integers, before the conversion to floating point, to keep
    // precision.
    return static_cast<UDate>(ticks - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
}

TimeSpan FromIcuOffset(std::int32_t rawMs, std::int32_t dstMs) {
    // Standard offset and daylight saving add up: 3,600,000 + 3,600,000 ms give 72,000,000,000
    // ticks, two hours.
    return TimeSpan(static_cast<std::int64_t>(rawMs + dstMs) * TimeSpan::TicksPerMillisecond);
}

// Takes ownership of `created`, also when it returns null.
std::shared_ptr<const IcuTimeZone> Wrap(icu::TimeZone* created) {
    std::unique_ptr<icu::TimeZone> zone(created);
    icu::UnicodeString id;
    // ICU answers an unknown identifier with a placeholder zone rather than null, so the id has to
    // be compared.
    if (!zone || zone->getID(id) == icu::UnicodeString(UCAL_UNKNOWN_ZONE_ID)) return nullptr;
    // OffsetAtLocal needs getOffsetFromLocal with its choices for gaps and overlaps, which
    // BasicTimeZone offers.
    auto* basic = dynamic_cast<icu::BasicTimeZone*>(zone.get());
    if (!basic) return nullptr;
    // Ownership moves to the Impl below; without the release the zone would be deleted twice.
    zone.release();
    return std::make_shared<const IcuTimeZone>(
        std::make_unique<IcuTimeZone::Impl>(IcuTimeZone::Impl{std::unique_ptr<icu::BasicTimeZone>(basic)}));
}

}  // namespace

std::shared_ptr<const IcuTimeZone> IcuTimeZone::Create(std::string_view id) {
    const auto name = icu::UnicodeString::fromUTF8(icu::StringPiece(id.data(), static_cast<std::int32_t>(id.size())));
    return Wrap(icu::TimeZone::createTimeZone(name));
}

std::shared_ptr<const IcuTimeZone> IcuTimeZone::Host() {
    if (auto host = Wrap(icu::TimeZone::detectHostTimeZone())) return host;
    return Create("Etc/UTC");
}

IcuTimeZone::IcuTimeZone(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    icu::UnicodeString id;
    impl_->zone->getID(id).toUTF8String(id_);
}

// Has to stand where Impl is complete, because the unique_ptr deletes it.
IcuTimeZone::~IcuTimeZone() = default;

TimeSpan IcuTimeZone::OffsetAtUtc(std::int64_t utcTicks) const {
    std::int32_t raw = 0;
    std::int32_t dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    // `false` says that the date is in UTC, not local time.
    impl_->zone->getOffset(ToIcuDate(utcTicks), false, raw, dst, status);
    return U_SUCCESS(status) ? FromIcuOffset(raw, dst) : TimeSpan();
}

TimeSpan IcuTimeZone::OffsetAtLocal(std::int64_t localTicks) const {
    std::int32_t raw = 0;
    std::int32_t dst = 0;
    UErrorCode status = U_ZERO_ERROR;
    // A skipped time takes the offset before the change, a repeated one standard time. In Berlin,
    // 02:30 on 2024-03-31 (skipped) and on 2024-10-27 (repeated) both give +1 hour.
    impl_->zone->getOffsetFromLocal(ToIcuDate(localTicks), UCAL_TZ_LOCAL_FORMER, UCAL_TZ_LOCAL_STANDARD_LATTER, raw,
                                    dst, status);
    return U_SUCCESS(status) ? FromIcuOffset(raw, dst) : TimeSpan();
}

}  // namespace engine
