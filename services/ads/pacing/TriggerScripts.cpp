// The three ad trigger scripts' button handlers.
#include "platform/core/Log.h"
#include "platform/reflect/Registration.h"
#include "services/ads/pacing/RequiredAds.h"
#include "services/ads/pacing/ShowDebuggerScript.h"
#include "services/ads/pacing/ShowInterstitialScript.h"
#include "services/ads/pacing/ShowRewardedVideoScript.h"

namespace Marlstone::Examples::IS {

DROPSTEP_REFLECT_CLASS(ShowInterstitialScript, "Marlstone.Examples.IS.ShowInterstitialScript", AdButtonScript) {
    type.Method<&ShowInterstitialScript::LoadInterstitialButtonClicked>("LoadInterstitialButtonClicked")
        .Method<&ShowInterstitialScript::ShowInterstitialButtonClicked>("ShowInterstitialButtonClicked");
}

// The base class's routine asks this once a second, so a missing manager counts as not ready
// instead of throwing as the click handlers do.
bool ShowInterstitialScript::IsAvailable() const {
    const LumenAdsManager* ads = LumenAdsManager::Instance();
    return ads && ads->IsInterstitialAvailable();
}

// Goes straight to the manager; the pacing restricts shows, not loads.
void ShowInterstitialScript::LoadInterstitialButtonClicked() { RequiredAdsManager().LoadInterstitial(); }

// Goes through the pacing, so a press before the stored moment shows nothing. The 1.0f is the
// pause that follows this show, not a delay before it.
void ShowInterstitialScript::ShowInterstitialButtonClicked() {
    engine::Log::Info("brindle-script: ShowInterstitialButtonClicked");
    RequiredInterst().ShowInterstitial(1.0f, AdPlacementTypes::victory);
}

DROPSTEP_REFLECT_CLASS(ShowRewardedVideoScript, "Marlstone.Examples.IS.ShowRewardedVideoScript", AdButtonScript) {
    type.Method<&ShowRewardedVideoScript::ShowRewardedVideoButtonClicked>("ShowRewardedVideoButtonClicked");
}

bool ShowRewardedVideoScript::IsAvailable() const {
    const LumenAdsManager* ads = LumenAdsManager::Instance();
    return ads && ads->IsRewardVideoAvailable();
}

// Throws when there is no manager, but returns quietly when no rewarded ad is ready.
void ShowRewardedVideoScript::ShowRewardedVideoButtonClicked() {
    LumenAdsManager& ads = RequiredAdsManager();
    if (!ads.IsRewardVideoAvailable()) return;
    // Testing _resultHandler alone is enough, because both handlers are assigned together on the
    // first show. Neither lambda captures anything, so they hold no reference to this component.
    if (!_resultHandler) {
        _resultHandler = [](bool success, bool clicked) {
            const char* flag = clicked ? "True" : "False";
            engine::Log::Info(success ? std::string("REWARD SUCCESS ") + flag : std::string("REWARD FAILED") + flag);
        };
        _cancelHandler = [] { engine::Log::Info("NO ADS"); };
    }
    ads.ShowVideoForReward(_resultHandler, _cancelHandler);
}

}  // namespace Marlstone::Examples::IS

DROPSTEP_REFLECT_CLASS(ShowDebuggerScript, "ShowDebuggerScript", engine::Component) {
    type.Method<&ShowDebuggerScript::OnClick>("OnClick");
}

void ShowDebuggerScript::OnClick() { RequiredAdsManager().ShowDebugger(); }
