#pragma once
// The platform's advertising-identifier request: asynchronous, answered on the main thread
// in a later frame with (identifier, tracking enabled, error). The current source is an
// engine registry; on the desktop the identifier is a random UUID made once per
// installation and kept in the preference store.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/DeviceRegistry.h"

namespace engine {

using AdvertisingIdCallback =
    std::function<void(const std::string& identifier, bool trackingEnabled, const std::string& error)>;

class DesktopAdvertisingId;

// The registry's default is the desktop source.
class AdvertisingId : public DeviceRegistry<AdvertisingId, DesktopAdvertisingId> {
public:
    virtual ~AdvertisingId() = default;

    // Returns whether the platform will answer; when it will not, the callback is never called.
    virtual bool Request(AdvertisingIdCallback callback) = 0;
};

class DesktopAdvertisingId final : public AdvertisingId {
public:
    static constexpr int AnswerFrames = 3;
    bool Request(AdvertisingIdCallback callback) override;
};

// Keeps the requests until the test answers them.
class AdvertisingIdDouble final : public AdvertisingId {
public:
    bool Request(AdvertisingIdCallback callback) override;
    std::size_t PendingCount() const { return pending_.size(); }
    // Answers every pending request, in order.
    void Answer(const std::string& identifier, bool trackingEnabled, const std::string& error);

private:
    std::vector<AdvertisingIdCallback> pending_;
};

DROPSTEP_DEVICE_SLOT_DECLARATION(AdvertisingId, DesktopAdvertisingId);

}  // namespace engine
