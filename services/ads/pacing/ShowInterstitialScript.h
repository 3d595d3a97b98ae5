#pragma once
// Trigger buttons for the interstitial: a manual load, and a show through the pacing with a
// one-second pause after the victory placement.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "services/ads/pacing/AdButtonScript.h"

namespace Marlstone::Examples::IS {

class ShowInterstitialScript : public AdButtonScript {
    DROPSTEP_OBJECT(ShowInterstitialScript)
public:
    void LoadInterstitialButtonClicked();
    void ShowInterstitialButtonClicked();

protected:
    const char* ButtonName() const override { return "ShowInterstitial"; }
    const char* StatusName() const override { return "ShowInterstitialText"; }
    bool IsAvailable() const override;
};

}  // namespace Marlstone::Examples::IS
