#pragma once
// The trigger button for the rewarded ad: shows it straight through the ads manager when one
// is ready (and does nothing otherwise), logging the outcome.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <functional>

#include "services/ads/LumenAdsManager.h"
#include "services/ads/pacing/AdButtonScript.h"

namespace Marlstone::Examples::IS {

class ShowRewardedVideoScript : public AdButtonScript {
    DROPSTEP_OBJECT(ShowRewardedVideoScript)
public:
    void ShowRewardedVideoButtonClicked();

protected:
    const char* ButtonName() const override { return "ShowRewardedVideo"; }
    const char* StatusName() const override { return "ShowRewardedVideoText"; }
    bool IsAvailable() const override;

private:
    // Made once and handed to every show.
    LumenAdsManager::ShowCallback _resultHandler;
    std::function<void()> _cancelHandler;
};

}  // namespace Marlstone::Examples::IS
