#pragma once
// A scene with an ads manager over the Lumen test double, the network reachable, the
// master volume at 1, and a recorder for show callbacks.
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/net/Reachability.h"
#include "platform/sdk/LumenDouble.h"
#include "services/ads/AdsInit.h"
#include "services/ads/LumenAdsManager.h"
#include "tests/support/EngineFixture.h"

namespace ads_testing {

inline const std::string kInter = "inter-unit";
inline const std::string kReward = "reward-unit";
inline const std::string kBanner = "banner-unit";

// Every (success, clicked) a show reported, in order.
struct Reports {
    std::vector<std::pair<bool, bool>> calls;
    LumenAdsManager::ShowCallback Callback() {
        return [this](bool success, bool clicked) { calls.emplace_back(success, clicked); };
    }
};

class AdsTest : public testing_support::EngineTest {
protected:
    AdsTest() {
        engine::Network::SetOverride(engine::NetworkReachability::Reachable);
        engine::Audio::SetMasterVolume(1);
    }
    ~AdsTest() override { engine::Network::SetOverride(std::nullopt); }

    // The manager and AdsInit on one object, started by the first frame.
    LumenAdsManager& StartAds() {
        auto object = MakeObject("Ads");
        manager = object->Add<LumenAdsManager>();
        manager->interstitialAdUnitId = kInter;
        manager->rewardedAdUnitId = kReward;
        manager->bannerAdUnitId = kBanner;
        object->Add<AdsInit>()->ADS_KEY = "sdk-key";
        StepFrames(1);
        return *manager;
    }
    // A ready ad, its loaded event delivered.
    void Ready(const std::string& unit, engine::AdFormat format) {
        sdk->MakeReady(unit, format);
        StepFrames(1);
    }

    // How many shows the SDK was asked for.
    int Shows() const {
        int shows = 0;
        for (const auto& request : sdk->Requests()) shows += request.starts_with("show ");
        return shows;
    }

    std::shared_ptr<engine::LumenDouble> sdk = engine::LumenDouble::Install();
    engine::Ref<LumenAdsManager> manager;
    Reports reports;
};

}  // namespace ads_testing
