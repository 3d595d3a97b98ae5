/*
 * Keeps the state machine of the ad units and the queue of events about them. Load and Show check
 * a unit's format and state, move it on and pass the work to the implementation through BeginLoad
 * and Present. The implementation answers through FinishLoad and the Ad... methods, which change
 * the state at once but only queue the matching event. DeliverEvents, called once per frame,
 * counts down initialisation, advances the implementation and raises what is queued.
 */
#include "platform/sdk/Lumen.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/sdk/LumenDouble.h"

namespace engine {

namespace {

std::shared_ptr<Lumen>& Current() {
    // Built on first use, so code running during static initialisation can already ask for the
    // instance.
    static std::shared_ptr<Lumen> instance = std::make_shared<LumenDouble>();
    return instance;
}

}  // namespace

const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::Banner:
            return "banner";
    }
    return "?";
}

const char* ToString(AdState state) {
    switch (state) {
        case AdState::Idle:
            return "idle";
        case AdState::Loading:
            return "loading";
        case AdState::Ready:
            return "ready";
        case AdState::Showing:
            return "showing";
    }
    return "?";
}

Lumen& Lumen::Instance() { return *Current(); }

void Lumen::SetInstance(std::shared_ptr<Lumen> instance) {
    // The old instance loses this owner, so a reference obtained from Instance earlier stays valid
    // only while something else owns it. Its units and queued events are not carried over.
    Current() = instance ? std::move(instance) : std::make_shared<LumenDouble>();
}

void Lumen::Initialize() {
    // Does nothing while a countdown runs or once it has finished, so OnSdkInitialized is queued
    // once per instance.
    if (initialized_ || framesUntilInitialized_ >= 0) return;
    framesUntilInitialized_ = initializeFrames_;
}

Lumen::AdUnit* Lumen::FindUnit(std::string_view adUnitId) {
    const auto it = units_.find(adUnitId);
    return it == units_.end() ? nullptr : &it->second;
}

const Lumen::AdUnit* Lumen::FindUnit(std::string_view adUnitId) const {
    const auto it = units_.find(adUnitId);
    return it == units_.end() ? nullptr : &it->second;
}

Lumen::AdUnit& Lumen::Unit(std::string_view adUnitId, AdFormat format) {
    auto it = units_.find(adUnitId);
    // The format is fixed when the unit is first seen; for a known id the argument is ignored,
    // which is why Load compares formats afterwards.
    if (it == units_.end()) it = units_.emplace(std::string(adUnitId), AdUnit{format}).first;
    return it->second;
}

void Lumen::Load(std::string_view adUnitId, AdFormat format) {
    AdUnit& unit = Unit(adUnitId, format);
    if (unit.format != format) {
        Log::Error("Lumen: ad unit '" + std::string(adUnitId) + "' is a " + ToString(unit.format) + " unit, not " +
                   ToString(format));
        return;
    }
    if (unit.state != AdState::Idle) return;  // loading, or an ad is at hand
    // Must come before BeginLoad: an implementation may answer from inside that call, and
    // FinishLoad ignores a unit that is not Loading.
    unit.state = AdState::Loading;
    BeginLoad(std::string(adUnitId), unit);
}

bool Lumen::IsReady(std::string_view adUnitId, AdFormat format) const {
    const AdUnit* unit = FindUnit(adUnitId);
    return unit && unit->format == format && unit->state == AdState::Ready;
}

void Lumen::Show(std::string_view adUnitId, AdFormat format) {
    AdUnit* unit = FindUnit(adUnitId);
    if (!unit || unit->format != format || unit->state != AdState::Ready) {
        // The failure goes to the listeners of the format that was asked for, even if the unit is
        // registered under another one. The unit's state is left alone.
        PostDisplayFailed(format, std::string(adUnitId), AdError::kNotReady);
        return;
    }
    // Set before Present so that a display failure reported from inside it can return the unit to
    // Idle without being overwritten here.
    unit->state = AdState::Showing;
    Present(std::string(adUnitId), *unit);
}

void Lumen::CreateBanner(std::string_view adUnitId, BannerPosition position) {
    AdUnit& unit = Unit(adUnitId, AdFormat::Banner);
    // On an existing banner this changes just the position; its ad, state and visibility remain.
    unit.position = position;
}

void Lumen::SetBannerBackgroundColor(std::string_view adUnitId, Color color) {
    if (AdUnit* unit = FindUnit(adUnitId); unit && unit->format == AdFormat::Banner) unit->background = color;
}

void Lumen::ShowBanner(std::string_view adUnitId) {
    AdUnit* unit = FindUnit(adUnitId);
    if (!unit || unit->format != AdFormat::Banner) {
        Log::Warning("Lumen: no banner was created for ad unit '" + std::string(adUnitId) + "'");
        return;
    }
    // Records the wish to be seen, separately from the load state. If a load is already running,
    // nothing more happens here and FinishLoad announces the banner once it is filled.
    unit->visible = true;
    // Also taken when the banner is already showing, so implementations must accept repeated
    // notifications.
    if (unit->state == AdState::Ready) {
        BannerVisibilityChanged(std::string(adUnitId), *unit);
    } else if (unit->state == AdState::Idle) {
        unit->state = AdState::Loading;
        BeginLoad(std::string(adUnitId), *unit);
    }
}

void Lumen::HideBanner(std::string_view adUnitId) {
    AdUnit* unit = FindUnit(adUnitId);
    if (!unit || unit->format != AdFormat::Banner || !unit->visible) return;
    // The ad itself is kept: a Ready banner stays Ready, and the next ShowBanner needs no new
    // load. Hiding during a load also notifies the implementation.
    unit->visible = false;
    BannerVisibilityChanged(std::string(adUnitId), *unit);
}

bool Lumen::IsBannerShowing(std::string_view adUnitId) const {
    const AdUnit* unit = FindUnit(adUnitId);
    return unit && unit->format == AdFormat::Banner && unit->visible && unit->state == AdState::Ready;
}

void Lumen::FinishLoad(const std::string& adUnitId, bool filled, std::int32_t errorCode) {
    AdUnit* unit = FindUnit(adUnitId);
    // Drops late or duplicate answers, so one load produces at most one result.
    if (!unit || unit->state != AdState::Loading) return;
    // An unfilled unit returns to Idle, which lets the caller load again; there is no automatic
    // retry.
    unit->state = filled ? AdState::Ready : AdState::Idle;
    switch (unit->format) {
        case AdFormat::Interstitial:
            if (filled)
                Post([this, adUnitId] { OnInterstitialLoaded.Raise(adUnitId); });
            else
                Post([this, adUnitId, errorCode] { OnInterstitialLoadFailed.Raise(adUnitId, errorCode); });
            break;
        case AdFormat::Rewarded:
            if (filled)
                Post([this, adUnitId] { OnRewardedAdLoaded.Raise(adUnitId); });
            else
                Post([this, adUnitId, errorCode] { OnRewardedAdLoadFailed.Raise(adUnitId, errorCode); });
            break;
        case AdFormat::Banner:
            // A filled banner queues no event. The implementation is told only if the banner is
            // still wanted; one hidden while loading quietly becomes Ready.
            if (filled && unit->visible) BannerVisibilityChanged(adUnitId, *unit);
            if (!filled) Post([this, adUnitId, errorCode] { OnBannerAdLoadFailed.Raise(adUnitId, errorCode); });
            break;
    }
}

void Lumen::AdDisplayed(const std::string& adUnitId) {
    const AdUnit* unit = FindUnit(adUnitId);
    if (!unit) return;
    // Anything not rewarded is reported as an interstitial. The id is captured by value because
    // the event is raised after this call has returned.
    if (unit->format == AdFormat::Rewarded)
        Post([this, adUnitId] { OnRewardedAdDisplayed.Raise(adUnitId); });
    else
        Post([this, adUnitId] { OnInterstitialDisplayed.Raise(adUnitId); });
}

void Lumen::AdClicked(const std::string& adUnitId) {
    const AdUnit* unit = FindUnit(adUnitId);
    if (!unit) return;
    if (unit->format == AdFormat::Rewarded)
        Post([this, adUnitId] { OnRewardedAdClicked.Raise(adUnitId); });
    else
        Post([this, adUnitId] { OnInterstitialClicked.Raise(adUnitId); });
}

void Lumen::AdRewarded(const std::string& adUnitId, AdReward reward) {
    const AdUnit* unit = FindUnit(adUnitId);
    // A reward for an interstitial, banner or unknown unit is dropped without an event.
    if (!unit || unit->format != AdFormat::Rewarded) return;
    Post([this, adUnitId, reward = std::move(reward)] { OnRewardedAdReceivedReward.Raise(adUnitId, reward); });
}

void Lumen::AdHidden(const std::string& adUnitId) {
    AdUnit* unit = FindUnit(adUnitId);
    if (!unit) return;
    // Idle already when the hidden event is raised, so a listener can load the next ad from its
    // handler.
    unit->state = AdState::Idle;
    if (unit->format == AdFormat::Rewarded)
        Post([this, adUnitId] { OnRewardedAdHidden.Raise(adUnitId); });
    else
        Post([this, adUnitId] { OnInterstitialHidden.Raise(adUnitId); });
}

void Lumen::AdFailedToDisplay(const std::string& adUnitId, std::int32_t errorCode) {
    AdUnit* unit = FindUnit(adUnitId);
    if (!unit) return;
    // The ad is used up by the failed show, so the unit needs a new load before it can be shown
    // again.
    unit->state = AdState::Idle;
    PostDisplayFailed(unit->format, adUnitId, errorCode);
}

void Lumen::PostDisplayFailed(AdFormat format, const std::string& adUnitId, std::int32_t errorCode) {
    if (format == AdFormat::Rewarded)
        Post([this, adUnitId, errorCode] { OnRewardedAdDisplayFailed.Raise(adUnitId, errorCode); });
    else
        Post([this, adUnitId, errorCode] { OnInterstitialDisplayFailed.Raise(adUnitId, errorCode); });
}

void Lumen::DeliverEvents(double realTime) {
    // The test reads the count before decrementing it. Starting from 3, three deliveries lower it
    // to 0 and the fourth initialises, leaving -1, which stops the countdown. The event posted
    // here goes out in this same delivery.
    if (framesUntilInitialized_ >= 0 && framesUntilInitialized_-- == 0) {
        initialized_ = true;
        Post([this] { OnSdkInitialized.Raise(); });
    }
    // Runs before the empty check so that events the implementation posts now are raised this
    // frame.
    Advance(realTime);
    if (queue_.empty()) return;
    // Taking the batch out first keeps the loop's vector unchanged while listeners post. The clear
    // is needed because a moved-from vector has no guaranteed content.
    const std::vector<std::function<void()>> due = std::move(queue_);
    queue_.clear();
    for (const auto& raise : due) Engine::Guarded(raise);
}

}  // namespace engine
