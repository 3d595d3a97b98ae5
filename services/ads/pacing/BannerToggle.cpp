/*
 * Each click reads the manager's IsShowedBanner flag, requests the opposite state and refreshes
 * the label from the same flag.
 */
#include "services/ads/pacing/BannerToggle.h"

#include "platform/reflect/Registration.h"
#include "platform/ui/Text.h"
#include "services/ads/pacing/RequiredAds.h"

namespace Marlstone::Examples {

DROPSTEP_REFLECT_CLASS(BannerToggle, "Marlstone.Examples.BannerToggle", engine::Component) {
    type.Method<&BannerToggle::OnClick>("OnClick");
}

void BannerToggle::OnClick() {
    LumenAdsManager& ads = RequiredAdsManager();
    if (ads.IsShowedBanner)
        ads.HideBanner();
    else
        ads.LoadBanner();
    ShowState();
}

void BannerToggle::ShowState() const {
    // A missing manager is tolerated here, since the first frame also calls this: the label reads
    // "Show banner", whereas OnClick throws.
    const LumenAdsManager* ads = LumenAdsManager::Instance();
    if (auto label = FindBelow<engine::Text>())
        label->SetText(ads && ads->IsShowedBanner ? "Hide banner" : "Show banner");
}

}  // namespace Marlstone::Examples
