/*
 * Runs ads as a loop of requests and SDK events. Init attaches the handlers and starts the routine
 * that keeps ads loaded. A show clears the click flag, stores the caller's callback, mutes the
 * game and hands over to the SDK; later events restore the sound and pass the outcome to Report,
 * which empties the stored callback. Interstitial and rewarded shows have separate callbacks but
 * share `isClicked`. Init must run before a show, since without the handlers no event would
 * restore the sound or report.
 */
#include "services/ads/LumenAdsManager.h"

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/net/Reachability.h"
#include "platform/reflect/Registration.h"

engine::Ref<LumenAdsManager> LumenAdsManager::_instance;

DROPSTEP_REFLECT_CLASS(LumenAdsManager, "LumenAdsManager", engine::Component) {
    type.Field<&LumenAdsManager::rewardedAdUnitId>("rewardedAdUnitId")
        .Field<&LumenAdsManager::interstitialAdUnitId>("interstitialAdUnitId")
        .Field<&LumenAdsManager::bannerAdUnitId>("bannerAdUnitId")
        .Field<&LumenAdsManager::delayBetweenLoadAds>("delayBetweenLoadAds")
        .Field<&LumenAdsManager::IsShowedBanner>("IsShowedBanner", engine::reflect::kPublic)
        .Field<&LumenAdsManager::isClicked>("isClicked", engine::reflect::kPublic)
        .Field<&LumenAdsManager::isRewardHandled>("isRewardHandled", engine::reflect::kPublic)
        .Property<&LumenAdsManager::IsRewardVideoAvailable>("IsRewardVideoAvailable")
        .Property<&LumenAdsManager::IsInterstitialAvailable>("IsInterstitialAvailable")
        .Method<&LumenAdsManager::Init>("Init")
        .Method<&LumenAdsManager::IsAdReady>("IsAdReady")
        .Method<&LumenAdsManager::LoadInterstitial>("LoadInterstitial")
        .Method<&LumenAdsManager::LoadBanner>("LoadBanner")
        .Method<&LumenAdsManager::HideBanner>("HideBanner")
        .Method<&LumenAdsManager::MuteGame>("MuteGame")
        .Method<&LumenAdsManager::UnmuteGame>("UnmuteGame")
        .Method<&LumenAdsManager::ShowDebugger>("ShowDebugger");
}

namespace {

bool Unreachable() { return !engine::Network::IsReachable(); }

// The one handler of the SDK's initialised event, shared by every Init.
void OnSdkInitialized() { engine::Log::Info("OnSdkInitializedEvent"); }
// The handler is a free function with no object to key it by, so the key is made from its own
// address, which is the same for every Init.
const engine::HandlerKey kSdkInitializedHandler = engine::HandlerKey::Token(nullptr, &kSdkInitializedHandler);

}  // namespace

// The first manager takes the place; one created while `_instance` still refers to another leaves
// it alone.
void LumenAdsManager::OnCreate() {
    if (!_instance) _instance = engine::Ref<LumenAdsManager>(this);
}

// The SDK outlives scenes: a removed manager must not be called by its events.
void LumenAdsManager::OnRemove() {
    // A manager removed before its Init has no handlers to detach.
    if (_subscribed) Subscribe(false);
}

void LumenAdsManager::Init() {
    engine::Lumen& sdk = engine::Lumen::Instance();
    // Attached before Initialize, so an event raised during that call is logged too.
    sdk.OnSdkInitialized.Add(kSdkInitializedHandler, &OnSdkInitialized);
    sdk.Initialize();
    Subscribe(true);
    // The banner is created and coloured before the routine that may show it starts.
    sdk.CreateBanner(bannerAdUnitId, engine::BannerPosition::BottomCenter);
    sdk.SetBannerBackgroundColor(bannerAdUnitId, engine::Color::White());
    StartRoutine(LoadAdsIterator());
}

// One list serves both directions, so whatever Init attaches, OnRemove detaches. A new SDK event
// needs a single line here. The lambda is generic because the events carry different arguments.
void LumenAdsManager::Subscribe(bool subscribe) {
    _subscribed = subscribe;
    engine::Lumen& sdk = engine::Lumen::Instance();
    const auto bind = [&](auto& event, auto handler) {
        if (subscribe)
            event.Add(this, handler);
        else
            event.Remove(this, handler);
    };
    bind(sdk.OnInterstitialLoaded, &LumenAdsManager::OnInterstitialLoadedEvent);
    bind(sdk.OnInterstitialLoadFailed, &LumenAdsManager::OnInterstitialFailedEvent);
    bind(sdk.OnInterstitialDisplayFailed, &LumenAdsManager::InterstitialFailedToDisplayEvent);
    bind(sdk.OnInterstitialHidden, &LumenAdsManager::OnInterstitialDismissedEvent);
    bind(sdk.OnInterstitialDisplayed, &LumenAdsManager::OnInterstitialDisplayedEvent);
    bind(sdk.OnInterstitialClicked, &LumenAdsManager::OnInterstitialClickedEvent);
    bind(sdk.OnRewardedAdLoaded, &LumenAdsManager::OnRewardedAdLoadedEvent);
    bind(sdk.OnRewardedAdLoadFailed, &LumenAdsManager::OnRewardedAdFailedEvent);
    bind(sdk.OnRewardedAdDisplayFailed, &LumenAdsManager::OnRewardedAdFailedToDisplayEvent);
    bind(sdk.OnRewardedAdDisplayed, &LumenAdsManager::OnRewardedAdDisplayedEvent);
    bind(sdk.OnRewardedAdClicked, &LumenAdsManager::OnRewardedAdClickedEvent);
    bind(sdk.OnRewardedAdHidden, &LumenAdsManager::OnRewardedAdDismissedEvent);
    bind(sdk.OnRewardedAdReceivedReward, &LumenAdsManager::OnRewardedAdReceivedRewardEvent);
    bind(sdk.OnBannerAdLoadFailed, &LumenAdsManager::OnBannerAdLoadFailedEvent);
}

// Keeps the ads loaded: one pass every delayBetweenLoadAds seconds, a pass started without
// network waiting one more delay first. Failed loads are simply retried by the next pass.
engine::Routine LumenAdsManager::LoadAdsIterator() {
    while (true) {
        // The network is not checked again after this wait; the Load methods each check it
        // themselves and do nothing while offline.
        if (Unreachable()) co_await engine::GameSeconds{delayBetweenLoadAds};
        if (!IsInterstitialAvailable()) LoadInterstitial();
        if (!IsRewardVideoAvailable()) LoadRewardedAd();
        // LoadBanner raises this flag itself, so the banner is asked for once and then again only
        // after the flag has been cleared.
        if (!IsShowedBanner) LoadBanner();
        co_await engine::GameSeconds{delayBetweenLoadAds};
    }
}

bool LumenAdsManager::IsRewardVideoAvailable() const {
    return engine::Lumen::Instance().IsRewardedAdReady(rewardedAdUnitId);
}

bool LumenAdsManager::IsInterstitialAvailable() const {
    return engine::Lumen::Instance().IsInterstitialReady(interstitialAdUnitId);
}

void LumenAdsManager::LoadInterstitial() {
    if (Unreachable()) return;
    engine::Lumen::Instance().LoadInterstitial(interstitialAdUnitId);
}

void LumenAdsManager::LoadRewardedAd() {
    if (Unreachable()) return;
    engine::Lumen::Instance().LoadRewardedAd(rewardedAdUnitId);
}

void LumenAdsManager::LoadBanner() {
    if (Unreachable()) return;
    // Raised before the SDK call, so that a load failure reported during the call can clear it and
    // is not overwritten. The offline return above leaves it false, and the next pass asks again.
    IsShowedBanner = true;
    engine::Lumen::Instance().ShowBanner(bannerAdUnitId);
}

void LumenAdsManager::HideBanner() {
    engine::Lumen::Instance().HideBanner(bannerAdUnitId);
    IsShowedBanner = false;
}

// When no ad is ready, the caller hears (false, false) at once, and nothing is stored or muted.
void LumenAdsManager::ShowInterstitial(ShowCallback callback) {
    isClicked = false;
    if (!IsInterstitialAvailable()) {
        if (callback) callback(false, false);
        return;
    }
    // Stored before the SDK is asked to show, so an outcome event raised within that call finds
    // it.
    if (callback) finishedInterstitialCallback = std::move(callback);
    if (IsInterstitialAvailable()) {
        // Muted before the show, so that if the SDK reports a failure during the call, the
        // handler's unmute comes last.
        MuteGame();
        engine::Lumen::Instance().ShowInterstitial(interstitialAdUnitId);
    }
}

void LumenAdsManager::ShowVideoForReward(ShowCallback callback, std::function<void()> onCancelFailWindowCallback) {
    isClicked = false;
    // Being offline refuses the show even when an ad is loaded. The cancel callback runs before
    // the result callback, and both are optional.
    if (!IsRewardVideoAvailable() || Unreachable()) {
        engine::Log::Warning("Sorry no ads - Reward ad is not available now");
        if (onCancelFailWindowCallback) onCancelFailWindowCallback();
        if (callback) callback(false, false);
        return;
    }
    if (callback) finishedRewardedCallback = std::move(callback);
    if (IsRewardVideoAvailable()) {
        // Must precede the SDK call: left true from the previous show, it would keep this show's
        // close from reporting.
        isRewardHandled = false;
        MuteGame();
        engine::Lumen::Instance().ShowRewardedAd(rewardedAdUnitId);
    }
}

void LumenAdsManager::MuteGame() { engine::Audio::SetMasterVolume(0); }

void LumenAdsManager::UnmuteGame() { engine::Audio::SetMasterVolume(1); }

void LumenAdsManager::ShowDebugger() { engine::Lumen::Instance().ShowMediationDebugger(); }

// Takes the callback by reference so that the member itself is emptied; a second outcome event for
// the same show then finds nothing to call.
void LumenAdsManager::Report(ShowCallback& stored, bool success, bool clicked) {
    if (!stored) return;
    const ShowCallback callback = std::move(stored);
    // A moved-from std::function may still hold something, so it is cleared explicitly. This must
    // happen before the call: a callback that starts a new show stores its own callback here, and
    // clearing afterwards would lose it.
    stored = nullptr;
    callback(success, clicked);
}

void LumenAdsManager::OnInterstitialLoadedEvent(const std::string&) { engine::Log::Info("OnInterstitialLoadedEvent"); }

// Also raised for loads the polling routine started; with no show waiting, Report finds no
// callback and does nothing.
void LumenAdsManager::OnInterstitialFailedEvent(const std::string&, std::int32_t code) {
    engine::Log::Info("OnInterstitialFailedEvent. CODE: " + std::to_string(code));
    UnmuteGame();
    Report(finishedInterstitialCallback, false, isClicked);
}

void LumenAdsManager::InterstitialFailedToDisplayEvent(const std::string&, std::int32_t code) {
    engine::Log::Info("InterstitialFailedToDisplayEvent. CODE: " + std::to_string(code));
    // Sound returns before the report here and in the other handlers that unmute: the callback may
    // start another show, which mutes again, and unmuting after it would let the game be heard
    // over that ad.
    UnmuteGame();
    Report(finishedInterstitialCallback, false, isClicked);
}

void LumenAdsManager::OnInterstitialDismissedEvent(const std::string&) {
    engine::Log::Info("OnInterstitialDismissedEvent.");
    UnmuteGame();
    // Closing an interstitial counts as success whether or not it was clicked; the click travels
    // only in the second value.
    Report(finishedInterstitialCallback, true, isClicked);
}

void LumenAdsManager::OnInterstitialDisplayedEvent(const std::string&) {
    engine::Log::Info("OnInterstitialDisplayedEvent");
}

// Only noted here; the caller learns of the click with the show's outcome.
void LumenAdsManager::OnInterstitialClickedEvent(const std::string&) { isClicked = true; }

void LumenAdsManager::OnRewardedAdLoadedEvent(const std::string&) { engine::Log::Info("OnRewardedAdLoadedEvent."); }

void LumenAdsManager::OnRewardedAdFailedEvent(const std::string&, std::int32_t code) {
    engine::Log::Info("OnRewardedAdFailedEvent. Error: " + std::to_string(code));
    Report(finishedRewardedCallback, false, false);
}

void LumenAdsManager::OnRewardedAdFailedToDisplayEvent(const std::string&, std::int32_t code) {
    engine::Log::Info("OnRewardedAdFailedToDisplayEvent. Error: " + std::to_string(code));
    UnmuteGame();
    // Set before the report, because the callback may start a new show that clears the flag.
    // Setting it afterwards would mark that new show as already reported and silence its close.
    isRewardHandled = true;
    Report(finishedRewardedCallback, false, false);
}

void LumenAdsManager::OnRewardedAdDisplayedEvent(const std::string&) {
    engine::Log::Info("OnRewardedAdDisplayedEvent.");
}

void LumenAdsManager::OnRewardedAdClickedEvent(const std::string&) {
    engine::Log::Info("OnRewardedAdClickedEvent.");
    isClicked = true;
}

void LumenAdsManager::OnRewardedAdDismissedEvent(const std::string&) {
    engine::Log::Info("OnRewardedAdDismissedEvent.");
    // Runs even when the reward has already been reported, since the reward handler leaves the
    // game muted while the ad is still open.
    UnmuteGame();
    if (!isRewardHandled) Report(finishedRewardedCallback, false, isClicked);
}

void LumenAdsManager::OnRewardedAdReceivedRewardEvent(const std::string&, const engine::AdReward& reward) {
    engine::Log::Info("OnRewardedAdReceivedRewardEvent. " + reward.label + " " + std::to_string(reward.amount));
    // Raised ahead of the report for the same reason as in the display failure handler. The close
    // event that follows then only restores the sound.
    isRewardHandled = true;
    Report(finishedRewardedCallback, true, isClicked);
}

void LumenAdsManager::OnBannerAdLoadFailedEvent(const std::string&, std::int32_t code) {
    // Lets the polling routine's next pass ask for the banner again, so a failed banner is retried
    // without a timer of its own.
    IsShowedBanner = false;
    engine::Log::Info("OnBannerAdLoadFailedEvent. Error: " + std::to_string(code));
}
