/*
 * Carries the player through the level list. OnCreate reads two stored counters; the hub's
 * level-start event runs LoadLevel, which replaces level and ball and sets the score manager's
 * totals, while victory and death run WinLevel and LoseLevel, which announce the result.
 * `_levelNumber` is the list position and `_levelIndex` the number shown, so the first can wrap
 * while the second keeps growing.
 */
#include "gameplay/LevelManager.h"

#include <limits>
#include <string>

#include "gameplay/Collect_Coins.h"
#include "gameplay/EventManager.h"
#include "gameplay/LevelTemplate.h"
#include "gameplay/RaiseIfHeard.h"
#include "gameplay/RequiredInstance.h"
#include "gameplay/ScoreManager.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"
#include "platform/prefs/Prefs.h"
#include "platform/reflect/Registration.h"
#include "platform/sdk/Pulse.h"
#include "platform/serialize/Instantiate.h"
#include "platform/serialize/ResourceLibrary.h"

engine::Ref<LevelManager> LevelManager::_instance;

DROPSTEP_REFLECT_CLASS(LevelManager, "LevelManager", engine::Component) {
    type.Authored<&LevelManager::_ball>("_ball")
        .Field<&LevelManager::LevelsSO>("LevelsSO")
        .Field<&LevelManager::LoadedBall>("LoadedBall", engine::reflect::kPublic)
        .Field<&LevelManager::LoadedLevel>("LoadedLevel", engine::reflect::kPublic)
        .Property<&LevelManager::LevelNumber>("LevelNumber")
        .Method<&LevelManager::GetLevelTemplate>("GetLevelTemplate")
        .Method<&LevelManager::LoadLevel>("LoadLevel")
        .Method<&LevelManager::ResetLevel>("ResetLevel");
}

LevelManager& LevelManager::Required() { return RequiredInstance(_instance, "LevelManager"); }

void LevelManager::OnCreate() {
    if (!_instance)
        _instance = engine::Ref<LevelManager>(this);
    else
        engine::RemoveNow(*this);
    // With nothing stored yet, the list position starts at 0 and the displayed number at 1.
    _levelNumber = engine::Prefs::GetInt(kLevelNumberKey, 0);
    _levelIndex = engine::Prefs::GetInt(kLevelIndexKey, 1);
}

void LevelManager::OnFirstFrame() {
    // The template loaded by name here replaces a `_ball` that was set earlier.
    _ball = engine::ResourceLibrary::Load(kBallResource);
    EventManager& hub = EventManager::Required();
    hub.OnVictoryAction.Add(this, &LevelManager::WinLevel);
    hub.OnLevelStart.Add(this, &LevelManager::LoadLevel);
    hub.OnDeadAction.Add(this, &LevelManager::LoseLevel);
}

void LevelManager::OnRemove() {
    // The hub may have been removed first; then there is nothing left to unsubscribe from.
    if (EventManager* hub = EventManager::instance.get()) {
        hub->OnVictoryAction.Remove(this, &LevelManager::WinLevel);
        hub->OnLevelStart.Remove(this, &LevelManager::LoadLevel);
        hub->OnDeadAction.Remove(this, &LevelManager::LoseLevel);
    }
}

engine::Ref<engine::ObjectTemplate> LevelManager::GetLevelTemplate(int i) const {
    // `at` throws on a bad position, and a negative `i` becomes a huge unsigned value that it
    // rejects as well.
    return LevelsSO->Levels.at(static_cast<std::size_t>(i)).LevelTemplate;
}

void LevelManager::LoadLevel() {
    Report("Start level", "Start Level");
    // The old level goes at once, so the new ball's probe can never meet its cubes.
    engine::RemoveNow(LoadedBall);
    engine::RemoveNow(LoadedLevel);
    // By now the old level and ball are gone, so a missing or empty list leaves the scene without
    // either. Returning here also keeps the modulo below from dividing by zero.
    if (!LevelsSO || LevelsSO->Levels.empty()) {
        engine::Log::Error("LevelManager: the level list has no levels to load");
        return;
    }
    // Past the last entry the list starts over; a stored position outside the list (an
    // older list, a hand-edited store) wraps into it the same way.
    const int count = static_cast<int>(LevelsSO->Levels.size());
    // `%` keeps the sign of a negative number, so count is added before the second modulo. With 5
    // levels, 7 becomes 2, and -1 becomes (-1 + 5) % 5 = 4.
    _levelNumber = (_levelNumber % count + count) % count;
    LoadedLevel = engine::Instantiate(GetLevelTemplate(_levelNumber));
    LoadedBall = engine::Instantiate(_ball);

    // The totals are read from the new level's own objects, so this has to follow its
    // instantiation. StageCount is the divisor for progress, while TotalScore counts the coins
    // found below the level's root.
    ScoreManager& score = ScoreManager::Required();
    auto level = LoadedLevel->Find<LevelTemplate>();
    score.SetLevelTotalScore(level ? level->StageCount : 0);
    score.TotalScore = static_cast<int>(LoadedLevel->FindAllBelow<Collect_Coins>().size());
    engine::Log::Error(std::to_string(score.TotalScore));
}

void LevelManager::WinLevel() {
    EventManager& hub = EventManager::Required();
    // The result goes out before the counters move, so listeners get the number of the level just
    // won. Winning displayed level 3 sends 3 here and then 4 through OnLevelUpdated.
    RaiseIfHeard(hub.OnResultAction, _levelIndex, Progress());
    Report("Win level", "Win Level");
    // After the last level the stored position equals the list's size, and LoadLevel wraps it at
    // the next start: with 5 levels, 4 becomes 5 and then 0.
    engine::Prefs::SetInt(kLevelNumberKey, ++_levelNumber);
    // The displayed number stops at the largest int instead of overflowing.
    if (_levelIndex < std::numeric_limits<int>::max()) ++_levelIndex;
    engine::Prefs::SetInt(kLevelIndexKey, _levelIndex);
    RaiseIfHeard(hub.OnLevelUpdated, _levelIndex);
}

void LevelManager::LoseLevel() {
    // Neither counter changes on a loss, so the next level start loads the same level again.
    RaiseIfHeard(EventManager::Required().OnResultAction, _levelIndex, Progress());
    Report("Lose level", "Lose Level");
}

void LevelManager::ResetLevel() {
    // With both keys gone, the next OnCreate falls back to its defaults, 0 and 1.
    engine::Prefs::DeleteKey(kLevelNumberKey);
    engine::Prefs::DeleteKey(kLevelIndexKey);
}

// Sends the analytics event with the displayed level number and logs the same moment.
void LevelManager::Report(const char* event, const char* logText) const {
    engine::Pulse::Instance().LogEvent(event, {{"Level", _levelIndex}});
    engine::Log::Info(logText + std::to_string(_levelIndex));
}

float LevelManager::Progress() const {
    const ScoreManager& score = ScoreManager::Required();
    // Both values are converted first because integer division would drop the fraction: 3 of 4
    // points gives 0.75, not 0.
    return static_cast<float>(score.Score()) / static_cast<float>(score.LevelTotalScore());
}
