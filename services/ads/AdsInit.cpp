/*
 * Hands the scene's key to the SDK and sets the serving ads manager going, throwing if there is
 * none.
 */
#include "services/ads/AdsInit.h"

#include "platform/core/Errors.h"
#include "platform/reflect/Registration.h"
#include "platform/sdk/Lumen.h"
#include "services/ads/LumenAdsManager.h"

DROPSTEP_REFLECT_CLASS(AdsInit, "AdsInit", engine::Component) { type.Field<&AdsInit::ADS_KEY>("ADS_KEY"); }

void AdsInit::OnFirstFrame() {
    engine::Lumen::Instance().SetSdkKey(ADS_KEY);
    LumenAdsManager* manager = LumenAdsManager::Instance();
    if (!manager) throw engine::InvalidOperationError("AdsInit needs a LumenAdsManager created before its first frame");
    // Init comes first because it creates the banner that LoadBanner shows.
    manager->Init();
    manager->LoadBanner();
}
