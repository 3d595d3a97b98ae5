#pragma once
// Lumen on the desktop, over a simulated ad network (LumenNetwork). Loads answer after the
// network's latency, filled at its fill rate, and fail with "no network" while the engine
// reports the network unreachable. A shown ad is a full-screen overlay of engine UI: a
// coloured card (a click on it is an ad click), a countdown and a close button; a rewarded
// ad rewards when its countdown ends, and closing it earlier forfeits the reward. Without a
// person at the screen, the network's scripted outcome plays every ad out. The banner is a
// strip at the bottom centre; the mediation debugger an overlay listing every ad unit.
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/reflect/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/sdk/Lumen.h"
#include "platform/sdk/LumenNetwork.h"
#include "platform/ui/Text.h"

namespace engine {

class DesktopLumen final : public Lumen {
public:
    explicit DesktopLumen(LumenNetwork network);
    ~DesktopLumen() override;

    const LumenNetwork& Settings() const { return network_; }
    void SetOutcome(AdOutcome outcome) { network_.outcome = outcome; }

    void ShowMediationDebugger() override;
    void CloseDebugger();

    // The ad on screen: what its card and close button do.
    void ClickAd();
    void CloseAd();
    bool IsShowingAd() const { return showing_.has_value(); }

    // The overlays, while shown (none otherwise).
    Ref<SceneObject> AdOverlay() const { return showing_ ? showing_->overlay : nullptr; }
    Ref<SceneObject> DebuggerOverlay() const { return debugger_; }
    Ref<SceneObject> BannerStrip(const std::string& adUnitId) const;

protected:
    void BeginLoad(const std::string& adUnitId, AdUnit& unit) override;
    void Present(const std::string& adUnitId, AdUnit& unit) override;
    void BannerVisibilityChanged(const std::string& adUnitId, const AdUnit& unit) override;
    void Advance(double realTime) override;

private:
    struct PendingLoad {
        std::string adUnitId;
        double due;
        bool reachable;
    };
    struct Showing {
        std::string adUnitId;
        AdFormat format = AdFormat::Interstitial;
        double started = 0;
        bool clicked = false;
        bool finished = false;  // the countdown ended (a rewarded ad has rewarded)
        Ref<SceneObject> overlay;
        Ref<Text> countdown;
    };

    void CompleteDueLoads();
    void PlayOut(Showing& show);
    void BuildAdOverlay(Showing& show);
    std::string DebuggerText() const;

    LumenNetwork network_;
    std::mt19937 fills_;
    double now_ = 0;
    std::vector<PendingLoad> loads_;
    std::optional<Showing> showing_;
    Ref<SceneObject> debugger_;
    Ref<Text> debuggerText_;
    std::map<std::string, Ref<SceneObject>> banners_;
};

}  // namespace engine
