#pragma once
// The service template's loading screen: loads the scene named in LoadScene and, before
// fading, waits until the ads are ready: a rewarded and an interstitial ad loaded, or no
// network at all (once met, the condition holds until the screen hides), for at most
// m_maxShowTime seconds from the start of the load. Without a registered ads manager the
// ads never count as ready (a warning says so once) and the fade waits the maximum time.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <string>

#include "boot/LoadingFade.h"
#include "boot/LoadingScreen.h"
#include "platform/reflect/Ref.h"

namespace Corvane {

class SceneLoader : public LoadingScreen {
    DROPSTEP_OBJECT(SceneLoader)
public:
    SceneLoader() { m_maxShowTime = 5; }

    static SceneLoader* Instance() { return _instance.get(); }

    std::string LoadScene = "IntegrationDemoScene";
    engine::Ref<PanelFadeInOut> m_fader;

protected:
    bool Register() override;
    std::string TargetScene() const override { return LoadScene; }
    LoadingFade* Fader() const override { return m_fader.get(); }
    void UpdateReadiness() override;

private:
    static engine::Ref<SceneLoader> _instance;
    bool _warnedNoAds = false;
};

}  // namespace Corvane
