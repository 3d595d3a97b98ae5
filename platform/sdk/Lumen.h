#pragma once
// The ad-mediation SDK, Lumen: an SDK key, initialisation, interstitial, rewarded and banner
// ads per ad-unit id, and the mediation debugger. The SDK keeps each ad unit's state (idle,
// loading, ready, showing); where the ads come from is its implementation's part (a
// simulated network on the desktop, a script in tests).
//
// Every event is queued and raised on the main thread by the frame loop (DeliverEvents),
// never inside the call that caused it, so a listener may call the SDK back freely.
//
//     engine::Lumen& ads = engine::Lumen::Instance();
//     ads.OnInterstitialHidden.Add(this, &Menu::Resume);
//     if (ads.IsInterstitialReady("inter-1")) ads.ShowInterstitial("inter-1");
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/Event.h"
#include "platform/reflect/Math.h"

namespace engine {

enum class AdFormat : std::uint8_t { Interstitial, Rewarded, Banner };
enum class AdState : std::uint8_t { Idle, Loading, Ready, Showing };
enum class BannerPosition : std::uint8_t { BottomCenter, TopCenter };

const char* ToString(AdFormat format);
const char* ToString(AdState state);

struct AdReward {
    std::string label;
    std::int32_t amount = 0;
};

// Error codes the SDK reports with its failure events.
struct AdError {
    static constexpr std::int32_t kNoFill = 204;
    static constexpr std::int32_t kNoNetwork = -1009;
    static constexpr std::int32_t kNotReady = -23;  // a show of an ad unit with no ad loaded
    static constexpr std::int32_t kDisplayFailed = -5602;
};

class Lumen {
public:
    struct AdUnit {
        AdFormat format = AdFormat::Interstitial;
        AdState state = AdState::Idle;
        BannerPosition position = BannerPosition::BottomCenter;  // banners
        Color background = Color::Clear();                       // banners
        bool visible = false;                                    // banners: asked to show
    };
    using Units = std::map<std::string, AdUnit, std::less<>>;

    virtual ~Lumen() = default;

    // The current instance; never none (a LumenDouble until the program installs another).
    static Lumen& Instance();
    // Installs `instance` as the current one; none installs a fresh LumenDouble.
    static void SetInstance(std::shared_ptr<Lumen> instance);

    void SetSdkKey(std::string_view key) { sdkKey_ = key; }
    const std::string& SdkKey() const { return sdkKey_; }
    // OnSdkInitialized follows a few frames later.
    void Initialize();
    bool IsInitialized() const { return initialized_; }

    void LoadInterstitial(std::string_view adUnitId) { Load(adUnitId, AdFormat::Interstitial); }
    bool IsInterstitialReady(std::string_view adUnitId) const { return IsReady(adUnitId, AdFormat::Interstitial); }
    void ShowInterstitial(std::string_view adUnitId) { Show(adUnitId, AdFormat::Interstitial); }
    void LoadRewardedAd(std::string_view adUnitId) { Load(adUnitId, AdFormat::Rewarded); }
    bool IsRewardedAdReady(std::string_view adUnitId) const { return IsReady(adUnitId, AdFormat::Rewarded); }
    void ShowRewardedAd(std::string_view adUnitId) { Show(adUnitId, AdFormat::Rewarded); }

    void CreateBanner(std::string_view adUnitId, BannerPosition position);
    void SetBannerBackgroundColor(std::string_view adUnitId, Color color);
    // Loads the banner's ad if it has none, and shows it once loaded.
    void ShowBanner(std::string_view adUnitId);
    void HideBanner(std::string_view adUnitId);
    bool IsBannerShowing(std::string_view adUnitId) const;

    virtual void ShowMediationDebugger() = 0;

    const Units& AdUnits() const { return units_; }

    // Frame loop side: moves the implementation's work forward (`realTime` in seconds), then
    // raises the events queued so far. Events queued by listeners wait for the next frame.
    void DeliverEvents(double realTime);

    Event<> OnSdkInitialized;
    Event<const std::string&> OnInterstitialLoaded;
    Event<const std::string&, std::int32_t> OnInterstitialLoadFailed;
    Event<const std::string&, std::int32_t> OnInterstitialDisplayFailed;
    Event<const std::string&> OnInterstitialDisplayed;
    Event<const std::string&> OnInterstitialClicked;
    Event<const std::string&> OnInterstitialHidden;
    Event<const std::string&> OnRewardedAdLoaded;
    Event<const std::string&, std::int32_t> OnRewardedAdLoadFailed;
    Event<const std::string&, std::int32_t> OnRewardedAdDisplayFailed;
    Event<const std::string&> OnRewardedAdDisplayed;
    Event<const std::string&> OnRewardedAdClicked;
    Event<const std::string&> OnRewardedAdHidden;
    Event<const std::string&, const AdReward&> OnRewardedAdReceivedReward;
    Event<const std::string&, std::int32_t> OnBannerAdLoadFailed;

protected:
    // The implementation's side of a load and a show. A load ends with FinishLoad; a show
    // (the unit is Showing) with AdDisplayed, then AdClicked/AdRewarded as they happen, and
    // AdHidden, or with AdFailedToDisplay.
    virtual void BeginLoad(const std::string& adUnitId, AdUnit& unit) = 0;
    virtual void Present(const std::string& adUnitId, AdUnit& unit) = 0;
    // Called when a shown banner becomes visible or hidden.
    virtual void BannerVisibilityChanged(const std::string& adUnitId, const AdUnit& unit) {
        (void)adUnitId;
        (void)unit;
    }
    // Called from DeliverEvents before the queued events are raised.
    virtual void Advance(double realTime) { (void)realTime; }

    void FinishLoad(const std::string& adUnitId, bool filled, std::int32_t errorCode);
    void AdDisplayed(const std::string& adUnitId);
    void AdClicked(const std::string& adUnitId);
    void AdRewarded(const std::string& adUnitId, AdReward reward);
    void AdHidden(const std::string& adUnitId);
    void AdFailedToDisplay(const std::string& adUnitId, std::int32_t errorCode);

    AdUnit* FindUnit(std::string_view adUnitId);
    const AdUnit* FindUnit(std::string_view adUnitId) const;
    // Queues an event for the next delivery.
    void Post(std::function<void()> raise) { queue_.push_back(std::move(raise)); }

    // Frames of delay before OnSdkInitialized.
    int initializeFrames_ = 3;

private:
    void Load(std::string_view adUnitId, AdFormat format);
    bool IsReady(std::string_view adUnitId, AdFormat format) const;
    void Show(std::string_view adUnitId, AdFormat format);
    AdUnit& Unit(std::string_view adUnitId, AdFormat format);
    void PostDisplayFailed(AdFormat format, const std::string& adUnitId, std::int32_t errorCode);

    std::string sdkKey_;
    bool initialized_ = false;
    int framesUntilInitialized_ = -1;
    Units units_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace engine
