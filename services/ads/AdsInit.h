#pragma once
// Starts the ads at the scene's first frame: hands the SDK its key, initialises the ads
// manager registered at creation, and asks for the banner.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <string>

#include "platform/core/Component.h"

class AdsInit : public engine::Component {
    DROPSTEP_OBJECT(AdsInit)
public:
    std::string ADS_KEY;  // the SDK key (author's setting)

    void OnFirstFrame() override;
};
