/*
 * Sends one request in the first frame and handles the answer in a callback. The callback captures
 * the label but not the component, so it does not rely on the component still existing when the
 * answer comes.
 */
#include "services/analytics/AdvertisingIDText.h"

#include "platform/core/Log.h"
#include "platform/device/AdvertisingId.h"
#include "platform/reflect/Registration.h"

namespace Vesper {

DROPSTEP_REFLECT_CLASS(AdvertisingIDText, "Vesper.AdvertisingIDText", engine::Component) {
    type.Authored<&AdvertisingIDText::AdvertisingIdentifierText>("AdvertisingIdentifierText");
}

namespace {
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

// The answer holds the label weakly: a label removed meanwhile reads as absent.
void AdvertisingIDText::OnFirstFrame() {
    engine::AdvertisingId::Instance().Request([label = AdvertisingIdentifierText](const std::string& identifier,
                                                                                  bool trackingEnabled,
                                                                                  const std::string& error) {
        // Only the label update depends on the label; the log line is written either way, with any
        // error text appended to it.
        if (label)
            label->SetText("Advertising ID: " + identifier + ", " + TrueFalse(trackingEnabled) + " " + error + "\n");
        engine::Log::Info("advertisingId " + identifier + " " + TrueFalse(trackingEnabled) + " " + error);
    });
}

}  // namespace Vesper
