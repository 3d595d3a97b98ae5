/*
 * Supplies the template's part of the loading screen: the single registered loader, and the
 * readiness rule that LoadingScreen::OnFrame runs before it considers fading.
 */
#include "boot/CorvaneSceneLoader.h"

#include "platform/core/Log.h"
#include "platform/net/Reachability.h"
#include "platform/reflect/Registration.h"
#include "services/ads/LumenAdsManager.h"

namespace Corvane {

engine::Ref<SceneLoader> SceneLoader::_instance;

DROPSTEP_REFLECT_CLASS(SceneLoader, "Corvane.SceneLoader", LoadingScreen) {
    type.Field<&SceneLoader::LoadScene>("LoadScene").Field<&SceneLoader::m_fader>("m_fader");
}

bool SceneLoader::Register() {
    // Returning false makes LoadingScreen::OnCreate remove this loader's object, so the registered
    // one stays in charge.
    if (_instance) return false;
    _instance = engine::Ref<SceneLoader>(this);
    return true;
}

void SceneLoader::UpdateReadiness() {
    if (isLoadedAdv) return;
    if (!engine::Network::IsReachable()) {
        isLoadedAdv = true;
        return;
    }
    const LumenAdsManager* ads = LumenAdsManager::Instance();
    if (!ads) {
        if (!_warnedNoAds)
            engine::Log::Warning(
                "Corvane.SceneLoader: no LumenAdsManager is registered, so the ads never count as "
                "ready and the loading screen waits m_maxShowTime");
        _warnedNoAds = true;
        return;
    }
    // Both kinds must be available in the same frame; if just one is, the flag stays false and the
    // next frame asks again.
    isLoadedAdv = ads->IsRewardVideoAvailable() && ads->IsInterstitialAvailable();
}

}  // namespace Corvane
