/*
 * Records loads and shows as text entries and answers none of them itself, so a unit stays Loading
 * or Showing until the test reports an outcome.
 */
#include "platform/sdk/LumenDouble.h"

#include <algorithm>

namespace engine {

std::shared_ptr<LumenDouble> LumenDouble::Install() {
    auto ads = std::make_shared<LumenDouble>();
    Lumen::SetInstance(ads);
    return ads;
}

void LumenDouble::MakeReady(const std::string& adUnitId, AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            LoadInterstitial(adUnitId);
            break;
        case AdFormat::Rewarded:
            LoadRewardedAd(adUnitId);
            break;
        case AdFormat::Banner:
            // Also marks the banner visible, so completing the load makes it show.
            ShowBanner(adUnitId);
            break;
    }
    // Has no effect unless the unit is Loading, for instance when it was already Ready.
    CompleteLoad(adUnitId);
}

int LumenDouble::LoadRequests(const std::string& adUnitId) const {
    // Compares whole entries, so "load a" does not count "load ab".
    return static_cast<int>(std::count(requests_.begin(), requests_.end(), "load " + adUnitId));
}

void LumenDouble::BeginLoad(const std::string& adUnitId, AdUnit&) { requests_.push_back("load " + adUnitId); }

void LumenDouble::Present(const std::string& adUnitId, AdUnit&) { requests_.push_back("show " + adUnitId); }

}  // namespace engine
