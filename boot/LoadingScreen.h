#pragma once
// The loading screen's behaviour, shared by the game's and the template's SceneLoader. The
// first loader registers itself and keeps its scene object alive (a later one removes its
// own object). m_minShowTime after its first frame it opens the target scene in the
// background; once the load is done and the twin's readiness rule holds (or m_maxShowTime
// has passed since the load began) it fades its panel out over the new scene, and at the
// end of the fade hides and removes itself. A target scene that cannot be opened is logged
// as an error naming it, and the loading screen stays up.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <memory>
#include <string>

#include "boot/LoadingFade.h"
#include "platform/core/Component.h"
#include "platform/reflect/Event.h"
#include "platform/core/Scenes.h"

class LoadingScreen : public engine::Component {
    DROPSTEP_OBJECT(LoadingScreen)
public:
    float m_minShowTime = 1;
    float m_maxShowTime = 10;
    // Raised when the fade-out ends; Hide is subscribed.
    engine::Event<> OnFadeComplete;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnRemove() override;

    void Show(std::shared_ptr<engine::SceneLoad> operation);
    void Hide();

    bool IsLoading() const { return isLoading; }
    bool IsFading() const { return isFading; }
    bool IsLoadedAdv() const { return isLoadedAdv; }
    float TimeElapsed() const { return timeElapsed; }

protected:
    // The twin's part: registration in its own Instance (false when one is registered), the
    // scene to load, its fader, its readiness rule (run every frame while loading, may set
    // isLoadedAdv), and what it does when hidden.
    virtual bool Register() = 0;
    virtual std::string TargetScene() const = 0;
    virtual LoadingFade* Fader() const = 0;
    virtual void UpdateReadiness() = 0;
    virtual void OnHidden() {}

    bool isLoadedAdv = false;
    float timeElapsed = 0;

private:
    void StartLoad();
    // Whether the load ended in failure; logs it once.
    bool LoadFailed();

    std::shared_ptr<engine::SceneLoad> currentLoadingOperation;
    bool isLoading = false;
    bool isFading = false;
    bool isActivated = false;
};
