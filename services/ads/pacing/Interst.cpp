/*
 * Gates interstitials on a moment kept in the preference store, so the pause outlasts a restart.
 * ShowInterstitial compares that moment with the clock and, once it has passed, records the
 * placement and pause, subscribes ResetInterTimer and gives the ads manager a callback over the
 * listeners. When the callback runs, ResetInterTimer stores the next moment and reports the
 * outcome under the recorded placement.
 */
#include "services/ads/pacing/Interst.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/culture/CurrentCulture.h"
#include "platform/culture/DateTimeText.h"
#include "platform/prefs/Prefs.h"
#include "platform/reflect/Registration.h"
#include "platform/sdk/Pulse.h"
#include "services/ads/LumenAdsManager.h"
#include "services/analytics/TallyEventManager.h"

engine::Ref<Interst> Interst::_instance;

DROPSTEP_REFLECT_CLASS(Interst, "Interst", engine::Component) {
    type.Field<&Interst::interstitialTime>("interstitialTime", engine::reflect::kPublic)
        .Field<&Interst::currentPlacement>("currentPlacement", engine::reflect::kPublic)
        .Method<&Interst::ShowInterstitial>("ShowInterstitial")
        .Method<&Interst::ResetInterTimer>("ResetInterTimer");
}

namespace {

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// The stored moment; text that does not parse is the earliest date-time there is.
engine::DateTime ReadMoment(const std::string& text) {
    return engine::ParseDateTime(text, *engine::CurrentCulture::Get()).value_or(engine::DateTime::MinValue());
}

}  // namespace

void Interst::OnCreate() {
    // While one instance is registered, a further one removes its whole owning object, along with
    // anything else on it.
    if (_instance) {
        engine::Remove(Owner());
        return;
    }
    _instance = engine::Ref<Interst>(this);
}

void Interst::StoreNextMoment() const {
    const engine::DateTime next = engine::DateTime::Now().AddSeconds(interstitialTime);
    engine::Prefs::SetString(kSavedTimeKey, engine::FormatDateTime(next, *engine::CurrentCulture::Get()));
}

void Interst::ShowInterstitial(float _interstitialTime, AdPlacementTypes _placement) {
    if (!engine::Prefs::HasKey(kSavedTimeKey)) {
        StoreNextMoment();  // the first request of an installation only arms the pause
        return;
    }
    // With 12:00:30 stored, a request at 12:00:20 or exactly 12:00:30 returns here, and one at
    // 12:00:31 goes on.
    if (!(ReadMoment(engine::Prefs::GetString(kSavedTimeKey)) < engine::DateTime::Now())) return;
    LumenAdsManager* ads = LumenAdsManager::Instance();
    if (!ads) throw engine::InvalidOperationError("Interst needs a LumenAdsManager in the loaded scenes");
    // Both are set before the show because ResetInterTimer reads them afterwards.
    currentPlacement = _placement;
    interstitialTime = _interstitialTime;
    // Must come before the Snapshot below, or the callback's list would lack ResetInterTimer.
    OnInterstitialComplete.Add(this, &Interst::ResetInterTimer);
    // The list as it is now; dropped whole if this component is gone when the show ends.
    ads->ShowInterstitial([self = engine::Ref<Interst>(this), listeners = OnInterstitialComplete.Snapshot()](
                              bool isWatched, bool isClicked) {
        if (self && listeners) listeners(isWatched, isClicked);
    });
    engine::Pulse::Instance().LogEvent("ad_interstitial", {});
}

void Interst::ResetInterTimer(bool isWatched, bool isClicked) {
    StoreNextMoment();
    // Pairs with the Add in ShowInterstitial, so the subscription lasts for one show.
    OnInterstitialComplete.Remove(this, &Interst::ResetInterTimer);
    // A click outranks the watched flag: clicked but not watched still gives clicked, and only two
    // false flags give canceled.
    const AdResultTypes result = isClicked   ? AdResultTypes::clicked
                                 : isWatched ? AdResultTypes::watched
                                             : AdResultTypes::canceled;
    engine::Log::Info("Inter AdvWatch: " + MemberName(result) + " isWatched = " + TrueFalse(isWatched) +
                      " isClicked = " + TrueFalse(isClicked));
    TallyEventManager::AdvWatch(AdTypes::interstitial, currentPlacement, result);
}
