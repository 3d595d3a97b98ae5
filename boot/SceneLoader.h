#pragma once
// The game's loading screen: loads "GameplayScene" and fades out as soon as it is loaded;
// when hidden it reports "Start App" with the "Load Time" (seconds from the start of the
// load to the end of the fade) to the second analytics SDK.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "boot/LoadingFade.h"
#include "boot/LoadingScreen.h"
#include "platform/reflect/Ref.h"
#include "platform/ui/Text.h"

class SceneLoader : public LoadingScreen {
    DROPSTEP_OBJECT(SceneLoader)
public:
    static constexpr const char* kTargetScene = "GameplayScene";

    static SceneLoader* Instance() { return _instance.get(); }

    engine::Ref<PanelFadeInOut> m_fader;
    // Authored, not written by the loader.
    engine::Ref<engine::Text> interText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> timer;

protected:
    bool Register() override;
    std::string TargetScene() const override { return kTargetScene; }
    LoadingFade* Fader() const override { return m_fader.get(); }
    void UpdateReadiness() override { isLoadedAdv = true; }
    void OnHidden() override;

private:
    static engine::Ref<SceneLoader> _instance;
};
