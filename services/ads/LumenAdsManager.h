#pragma once
// The game's single front to the ad-mediation SDK: initialises it, keeps one interstitial,
// one rewarded ad and the banner loaded by polling, shows full-screen ads on request with
// the game's sound muted meanwhile, and reports each show's outcome to its caller as
// (success, clicked), at most once per show.
//
// A rewarded show reports exactly once however it ends: the reward (true), a failure to
// display or load (false), or a close without the reward (false, clicked). `isRewardHandled`
// marks that the show in progress has reported through the reward or a display failure, so
// the close that follows stays silent; each rewarded show starts with it cleared.
//
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/reflect/Ref.h"
#include "platform/core/Routine.h"
#include "platform/sdk/Lumen.h"

class LumenAdsManager : public engine::Component {
    DROPSTEP_OBJECT(LumenAdsManager)
public:
    // Called with (success, clicked).
    using ShowCallback = std::function<void(bool, bool)>;

    // The serving manager, or none.
    static LumenAdsManager* Instance() { return _instance.get(); }

    bool IsShowedBanner = false;
    ShowCallback finishedRewardedCallback;
    ShowCallback finishedInterstitialCallback;
    bool isClicked = false;
    std::string rewardedAdUnitId;
    std::string interstitialAdUnitId;
    std::string bannerAdUnitId;
    float delayBetweenLoadAds = 10.0f;
    bool isRewardHandled = false;

    void OnCreate() override;
    void OnRemove() override;

    void Init();
    bool IsRewardVideoAvailable() const;
    bool IsInterstitialAvailable() const;
    bool IsAdReady() const { return IsRewardVideoAvailable() || IsInterstitialAvailable(); }
    void LoadInterstitial();
    void LoadBanner();
    void HideBanner();
    void ShowInterstitial(ShowCallback callback);
    void ShowVideoForReward(ShowCallback callback, std::function<void()> onCancelFailWindowCallback = nullptr);
    void MuteGame();
    void UnmuteGame();
    void ShowDebugger();

private:
    void LoadRewardedAd();
    engine::Routine LoadAdsIterator();
    void Subscribe(bool subscribe);
    // Calls the stored callback, if any, after clearing it (a callback may start a new show).
    static void Report(ShowCallback& stored, bool success, bool clicked);

    void OnInterstitialLoadedEvent(const std::string& adUnitId);
    void OnInterstitialFailedEvent(const std::string& adUnitId, std::int32_t code);
    void InterstitialFailedToDisplayEvent(const std::string& adUnitId, std::int32_t code);
    void OnInterstitialDismissedEvent(const std::string& adUnitId);
    void OnInterstitialDisplayedEvent(const std::string& adUnitId);
    void OnInterstitialClickedEvent(const std::string& adUnitId);
    void OnRewardedAdLoadedEvent(const std::string& adUnitId);
    void OnRewardedAdFailedEvent(const std::string& adUnitId, std::int32_t code);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, std::int32_t code);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId);
    void OnRewardedAdClickedEvent(const std::string& adUnitId);
    void OnRewardedAdDismissedEvent(const std::string& adUnitId);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const engine::AdReward& reward);
    void OnBannerAdLoadFailedEvent(const std::string& adUnitId, std::int32_t code);

    static engine::Ref<LumenAdsManager> _instance;
    bool _subscribed = false;
};
