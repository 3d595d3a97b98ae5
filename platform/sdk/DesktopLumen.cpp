/*
 * Simulates an ad network inside the engine and reports each result to the Lumen base class.
 * BeginLoad queues a load with a due time and Present starts an ad; after that, Advance moves
 * everything on by the clock, finishing due loads, playing out the ad on screen and refreshing the
 * debugger listing. Ads, banners and the debugger are drawn as canvases when an engine runs;
 * without one, loads and ads still run their course unseen. At most one ad is on screen, held in
 * showing_.
 */
#include "platform/sdk/DesktopLumen.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/net/Reachability.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/WidgetKit.h"

namespace engine {

namespace {

// The three orders stack the overlays: banners lowest, then a full-screen ad, then the debugger.
constexpr int kAdSortingOrder = 1000;
constexpr int kDebuggerSortingOrder = 1100;
constexpr int kBannerSortingOrder = 900;
constexpr Color kInterstitialCard{0.13f, 0.55f, 0.62f, 1};
constexpr Color kRewardedCard{0.45f, 0.27f, 0.66f, 1};
constexpr Color kDim{0, 0, 0, 0.85f};
constexpr Color kCloseButton{1, 1, 1, 0.2f};
constexpr Color kDebuggerPanel{0.08f, 0.09f, 0.12f, 1};
constexpr Color kDebuggerText{0.86f, 0.88f, 0.92f, 1};
constexpr Color kDebuggerButton{0.25f, 0.45f, 0.85f, 1};

// The engine's real time, or the last time the frame loop gave when no engine runs.
double RealTimeOr(double last) {
    // Calls can come between two steps of Advance, when the stored time is already old.
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->Time().realTime : last;
}

void RemoveOverlay(const Ref<SceneObject>& overlay) {
    // A null overlay is ignored, and without an engine there is nothing to remove it from.
    if (overlay && Engine::TryCurrent()) RemoveNow(overlay);
}

}  // namespace

DesktopLumen::DesktopLumen(LumenNetwork network)
    : network_(std::move(network)), fills_(static_cast<std::uint32_t>(network_.seed)) {}

DesktopLumen::~DesktopLumen() {
    // The buttons on these overlays capture `this`, so they must not outlive the object.
    if (showing_) RemoveOverlay(showing_->overlay);
    RemoveOverlay(debugger_);
    for (const auto& [id, strip] : banners_) RemoveOverlay(strip);
}

void DesktopLumen::BeginLoad(const std::string& adUnitId, AdUnit&) {
    now_ = RealTimeOr(now_);
    // Reachability is recorded when the load begins, so a network lost or regained during the wait
    // does not change the result.
    loads_.push_back({adUnitId, now_ + network_.latency, Network::IsReachable()});
}

void DesktopLumen::Advance(double realTime) {
    now_ = realTime;
    CompleteDueLoads();
    if (showing_) PlayOut(*showing_);
    // Done last, so the listing shows the unit states that this step produced.
    if (debuggerText_) debuggerText_->SetText(DebuggerText());
}

void DesktopLumen::CompleteDueLoads() {
    // Due loads are moved out first, so that a load begun while FinishLoad runs goes into loads_
    // and not into the list being walked. They finish in the order they began, whatever the size
    // of the time step.
    std::vector<PendingLoad> due;
    std::erase_if(loads_, [&](const PendingLoad& load) {
        if (load.due > now_) return false;
        due.push_back(load);
        return true;
    });
    std::uniform_real_distribution<float> draw(0.0f, 1.0f);
    for (const auto& load : due) {
        if (!load.reachable) {
            FinishLoad(load.adUnitId, false, AdError::kNoNetwork);
            continue;
        }
        // The draw lies between 0 and 1, so a fill rate of 0.25 fills about one load in four and 0
        // fills none. Unreachable loads use up no draw and leave the series unshifted.
        const bool filled = draw(fills_) < network_.fillRate;
        FinishLoad(load.adUnitId, filled, filled ? 0 : network_.noFillCode);
    }
}

void DesktopLumen::Present(const std::string& adUnitId, AdUnit& unit) {
    // A scripted display failure never sets showing_, so no overlay appears and no AdHidden
    // follows.
    if (network_.outcome == AdOutcome::failed_to_display) {
        AdFailedToDisplay(adUnitId, network_.displayErrorCode);
        return;
    }
    now_ = RealTimeOr(now_);
    showing_.emplace();
    showing_->adUnitId = adUnitId;
    showing_->format = unit.format;
    showing_->started = now_;
    BuildAdOverlay(*showing_);
    // Reported once showing_ and the overlay are in place, so a listener already finds the ad
    // showing.
    AdDisplayed(adUnitId);
}

// Moves the ad on screen along its countdown; scripted outcomes act at half time (a click,
// an early close) and at the end (closing the ad).
void DesktopLumen::PlayOut(Showing& show) {
    const double elapsed = now_ - show.started;
    const bool halfway = elapsed >= network_.adSeconds / 2;
    // Tested before the reward, so even a step that jumps past the end closes the ad without one.
    // CloseAd empties showing_, which `show` refers to, hence the immediate return.
    if (network_.outcome == AdOutcome::closed_early && halfway) {
        CloseAd();
        return;
    }
    // The flag keeps the script from clicking again on each later step, and a click already made
    // on the card counts too. With 5 seconds the scripted click comes at 2.5.
    if (network_.outcome == AdOutcome::clicked && halfway && !show.clicked) ClickAd();
    // `finished` makes the reward a single event, even when the ad stays open for many more steps.
    if (!show.finished && elapsed >= network_.adSeconds) {
        show.finished = true;
        if (show.format == AdFormat::Rewarded) AdRewarded(show.adUnitId, {network_.rewardLabel, network_.rewardAmount});
    }
    // Null when the ad was started without an engine.
    if (show.countdown) {
        // Rounded up, so that 0.8 seconds left reads 1 s; the lower limit of 0 covers steps past
        // the end.
        const int left = static_cast<int>(std::ceil(std::max(0.0, network_.adSeconds - elapsed)));
        const char* what = show.format == AdFormat::Rewarded ? "Reward in " : "Ad ends in ";
        show.countdown->SetText(show.finished ? (show.format == AdFormat::Rewarded ? "Reward granted" : "Ad finished")
                                              : what + std::to_string(left) + " s");
    }
    // An interactive ad waits for its close button. This comes last because closing ends the life
    // of `show`.
    if (show.finished && network_.outcome != AdOutcome::interactive) CloseAd();
}

void DesktopLumen::ClickAd() {
    if (!showing_) return;
    showing_->clicked = true;
    AdClicked(showing_->adUnitId);
}

void DesktopLumen::CloseAd() {
    if (!showing_) return;
    // The ad is moved out and showing_ emptied before AdHidden, so a listener finds no ad showing
    // and can present the next one. A second call does nothing.
    const Showing show = std::move(*showing_);
    showing_.reset();
    RemoveOverlay(show.overlay);
    AdHidden(show.adUnitId);
}

void DesktopLumen::BuildAdOverlay(Showing& show) {
    if (!Engine::TryCurrent()) return;
    const bool rewarded = show.format == AdFormat::Rewarded;
    show.overlay = widgets::MakeCanvas("Lumen Ad", kAdSortingOrder);
    auto dim = widgets::MakePanel("Dim", show.overlay, {}, kDim);
    auto card = widgets::MakeButton(
        "Card", dim, {{0.08f, 0.2f}, {0.92f, 0.8f}}, rewarded ? kRewardedCard : kInterstitialCard,
        std::string(rewarded ? "Rewarded test ad" : "Test ad") + "\n" + show.adUnitId, [this] { ClickAd(); });
    // Starts empty; PlayOut writes the text on the next step.
    show.countdown = widgets::MakeLabel("Countdown", dim, {{0.08f, 0.82f}, {0.7f, 0.9f}}, "", 36, Color::White());
    show.countdown->SetAlignment(TextAlignment::Left);  // above the card's left edge, clear of the close button
    auto close =
        widgets::MakeButton("Close", dim, {{0.82f, 0.83f}, {0.92f, 0.885f}}, kCloseButton, "X", [this] { CloseAd(); });
    close->Owner().Find<Image>()->SetSprite("circle");
}

void DesktopLumen::BannerVisibilityChanged(const std::string& adUnitId, const AdUnit& unit) {
    // Creates a null entry the first time a unit is seen.
    auto& strip = banners_[adUnitId];
    const bool shown = unit.visible && unit.state == AdState::Ready;
    if (!shown) {
        RemoveOverlay(strip);
        strip = nullptr;
        return;
    }
    // A strip that is already up is left as it was built; position and background are read only
    // when it is created.
    if (strip || !Engine::TryCurrent()) return;
    strip = widgets::MakeCanvas("Lumen Banner", kBannerSortingOrder);
    const bool top = unit.position == BannerPosition::TopCenter;
    auto panel =
        widgets::MakePanel("Strip", strip, {{0.5f, top ? 1.0f : 0.0f}, {0.5f, top ? 1.0f : 0.0f}}, unit.background);
    auto rect = panel->Find<LayoutRect>();
    // The pivot equals the anchor point in the middle of the chosen edge, so the strip extends
    // from that edge into the screen.
    rect->SetPivot({0.5f, top ? 1.0f : 0.0f});
    rect->SetSizeDelta({960, 150});
    widgets::MakeLabel("Label", panel, {}, "Lumen test banner · " + adUnitId, 36, {0.15f, 0.15f, 0.15f, 1});
}

Ref<SceneObject> DesktopLumen::BannerStrip(const std::string& adUnitId) const {
    const auto it = banners_.find(adUnitId);
    // Null both for a unit never seen and for one whose strip is hidden.
    return it == banners_.end() ? nullptr : it->second;
}

void DesktopLumen::ShowMediationDebugger() {
    // Opening it twice keeps the first overlay.
    if (debugger_ || !Engine::TryCurrent()) return;
    debugger_ = widgets::MakeCanvas("Lumen Debugger", kDebuggerSortingOrder);
    auto panel = widgets::MakePanel("Panel", debugger_, {}, kDebuggerPanel);
    debuggerText_ =
        widgets::MakeLabel("Units", panel, {{0.07f, 0.2f}, {0.93f, 0.86f}}, DebuggerText(), 34, kDebuggerText);
    debuggerText_->SetAlignment(TextAlignment::TopLeft);  // a listing reads down its left edge
    widgets::MakeLabel("Title", panel, {{0.07f, 0.88f}, {0.93f, 0.95f}}, "Lumen mediation debugger", 52, Color::White())
        ->SetAlignment(TextAlignment::Left);
    widgets::MakeButton("Close", panel, {{0.3f, 0.05f}, {0.7f, 0.12f}}, kDebuggerButton, "Close",
                        [this] { CloseDebugger(); });
}

void DesktopLumen::CloseDebugger() {
    RemoveOverlay(debugger_);
    debugger_ = nullptr;
    // Cleared along with the overlay, so Advance stops refreshing a removed label.
    debuggerText_ = nullptr;
}

std::string DesktopLumen::DebuggerText() const {
    // Tells only whether a key is set, never its value.
    std::string text = std::string("SDK key: ") + (SdkKey().empty() ? "missing" : "set") + "\n";
    text += std::string("Initialised: ") + (IsInitialized() ? "yes" : "no") + "\n";
    text += std::string("Network: ") + (Network::IsReachable() ? "reachable" : "not reachable") + "\n\n";
    for (const auto& [id, unit] : AdUnits()) {
        text += std::string(ToString(unit.format)) + "  " + id + "  " + ToString(unit.state);
        // This is the requested visibility: a banner can read as shown before it is ready, while
        // its strip is not up yet.
        if (unit.format == AdFormat::Banner) text += unit.visible ? "  (shown)" : "  (hidden)";
        text += "\n";
    }
    return text;
}

}  // namespace engine
