/*
 * Supplies the game's part of the loading screen: it registers the loader, and reports the elapsed
 * time when Hide calls OnHidden.
 */
#include "boot/SceneLoader.h"

#include "platform/reflect/Registration.h"
#include "platform/sdk/Pulse.h"

engine::Ref<SceneLoader> SceneLoader::_instance;

DROPSTEP_REFLECT_CLASS(SceneLoader, "SceneLoader", LoadingScreen) {
    type.Field<&SceneLoader::m_fader>("m_fader")
        .Field<&SceneLoader::interText>("interText")
        .Field<&SceneLoader::rewardText>("rewardText")
        .Field<&SceneLoader::timer>("timer");
}

bool SceneLoader::Register() {
    // On false, OnCreate removes this object and leaves the registered loader in place.
    if (_instance) return false;
    _instance = engine::Ref<SceneLoader>(this);
    return true;
}

void SceneLoader::OnHidden() { engine::Pulse::Instance().LogEvent("Start App", {{"Load Time", timeElapsed}}); }
