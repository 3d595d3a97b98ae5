/*
 * Answers advertising-identifier requests, either by a callback posted for a later frame on the
 * desktop or from a queue released by hand in the double.
 */
#include "platform/device/AdvertisingId.h"

#include <utility>

#include "platform/device/InstallationIds.h"
#include "platform/device/MainThreadAnswers.h"

namespace engine {

DROPSTEP_DEVICE_SLOT(AdvertisingId, DesktopAdvertisingId)

bool DesktopAdvertisingId::Request(AdvertisingIdCallback callback) {
    MainThreadAnswers::Post(AnswerFrames, [callback = std::move(callback)] {
        // The identifier is fetched when the answer runs, not when it is requested.
        callback(InstallationIds::Get(InstallationIds::AdvertisingKey), true, "");
    });
    return true;
}

bool AdvertisingIdDouble::Request(AdvertisingIdCallback callback) {
    pending_.push_back(std::move(callback));
    return true;
}

void AdvertisingIdDouble::Answer(const std::string& identifier, bool trackingEnabled, const std::string& error) {
    // The queue is emptied before calling out, so a callback may request again; that request waits
    // for the next Answer.
    for (auto& callback : std::exchange(pending_, {})) callback(identifier, trackingEnabled, error);
}

}  // namespace engine
