/*
 * Drives a loading screen from creation to removal. OnCreate asks the derived class to register
 * the loader, OnFirstFrame schedules StartLoad, and Show stores the load and switches on the
 * checks in OnFrame. Once the load is done and the wait is over, OnFrame starts the fade, whose
 * callback raises OnFadeComplete and so runs Hide.
 */
#include "boot/LoadingScreen.h"

#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"
#include "platform/reflect/Registration.h"

DROPSTEP_REFLECT_CLASS(LoadingScreen, "LoadingScreen", engine::Component) {
    type.Field<&LoadingScreen::m_minShowTime>("m_minShowTime")
        .Field<&LoadingScreen::m_maxShowTime>("m_maxShowTime")
        .Method<&LoadingScreen::StartLoad>("StartLoad")
        .Method<&LoadingScreen::Hide>("Hide");
}

namespace {
constexpr float kRemoveDelay = 0.1f;
}

void LoadingScreen::OnCreate() {
    if (!Register()) {
        engine::Remove(Owner());
        return;
    }
    engine::KeepAlive(Owner());
}

void LoadingScreen::OnFirstFrame() {
    OnFadeComplete.Add(this, &LoadingScreen::Hide);
    // Passed by name, so the string must match the name under which StartLoad is registered.
    CallLater("StartLoad", m_minShowTime);
}

void LoadingScreen::OnRemove() { OnFadeComplete.Remove(this, &LoadingScreen::Hide); }

void LoadingScreen::StartLoad() { Show(engine::OpenSceneInBackground(TargetScene())); }

void LoadingScreen::Show(std::shared_ptr<engine::SceneLoad> operation) {
    Owner().Activate();
    currentLoadingOperation = std::move(operation);
    timeElapsed = 0;
    isLoading = true;
}

void LoadingScreen::OnFrame() {
    if (!isLoading) return;
    timeElapsed += engine::Time::FrameTime();
    UpdateReadiness();
    // LoadFailed dereferences the operation, so it must come after the null test. The isFading
    // test keeps a fade in progress from being started again on the next frame.
    if (!currentLoadingOperation || !currentLoadingOperation->IsDone() || LoadFailed() || isFading) return;
    if (isLoadedAdv || timeElapsed >= m_maxShowTime) {
        if (LoadingFade* fader = Fader())
            fader->StartFade(true, OnFadeComplete.Snapshot());
        else
            engine::Log::Error(GetType().FullName() + ": no fader is set, so the loading screen cannot fade out");
        // Set without a fader too, so that the error is logged once and not every frame.
        isFading = true;
    }
}

bool LoadingScreen::LoadFailed() {
    if (!currentLoadingOperation->Failed()) return false;
    engine::Log::Error(GetType().FullName() + ": the scene '" + TargetScene() +
                       "' could not be loaded, so the loading screen stays up: " + currentLoadingOperation->Error());
    isLoading = false;
    return true;
}

void LoadingScreen::Hide() {
    Owner().Deactivate();
    currentLoadingOperation = nullptr;
    isLoading = false;
    isLoadedAdv = false;
    isFading = false;
    isActivated = false;
    // The flags are already reset here, but timeElapsed is left alone because
    // SceneLoader::OnHidden reports it.
    OnHidden();
    engine::Remove(Owner(), kRemoveDelay);
}
