#pragma once
// A time zone of the IANA database as ICU knows it ("Europe/Berlin"), daylight saving
// and historical changes included.
#include <memory>
#include <string>
#include <string_view>

#include "platform/time/TimeZone.h"

namespace engine {

class IcuTimeZone final : public TimeZone {
public:
    // Null for an identifier ICU does not know.
    static std::shared_ptr<const IcuTimeZone> Create(std::string_view id);
    // The machine's zone (the TZ variable, else /etc/localtime); UTC when undetectable.
    static std::shared_ptr<const IcuTimeZone> Host();

    struct Impl;
    explicit IcuTimeZone(std::unique_ptr<Impl> impl);
    ~IcuTimeZone() override;
    IcuTimeZone(const IcuTimeZone&) = delete;
    IcuTimeZone& operator=(const IcuTimeZone&) = delete;

    const std::string& Id() const override { return id_; }
    TimeSpan OffsetAtUtc(std::int64_t utcTicks) const override;
    TimeSpan OffsetAtLocal(std::int64_t localTicks) const override;

private:
    std::unique_ptr<Impl> impl_;
    std::string id_;
};

}  // namespace engine
