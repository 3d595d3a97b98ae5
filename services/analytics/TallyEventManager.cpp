/*
 * Turns typed game arguments into named analytics parameters and passes them to Tally through one
 * function, Report. The small builders in the unnamed namespace make one key and value pair at a
 * time and settle its encoding, so the public overloads only choose which pairs to list and in
 * what order. Level and skin events also request an immediate send, while ad events stay buffered.
 * No state is kept here between calls.
 */
#include "services/analytics/TallyEventManager.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "platform/core/Log.h"
#include "platform/sdk/Tally.h"

namespace {

using engine::TallyParameters;

constexpr const char* kLevelStart = "level_start";
constexpr const char* kLevelFinish = "level_finish";
constexpr const char* kAdWatch = "video_ads_watch";
constexpr const char* kSkinUnlock = "skin_unlock";

enum class Send : bool { Buffered, Now };

void Report(const char* event, TallyParameters parameters, Send send) {
    engine::Tally* tally = engine::Tally::Instance();
    if (!tally) {
        engine::Log::Error("Tally.Instance = null");
        return;
    }
    // The event is handed over before SendNow, so that the immediate send can include it.
    tally->ReportEvent(event, std::move(parameters));
    if (send == Send::Now) tally->SendNow();
}

std::pair<std::string, engine::TallyValue> Level(std::int32_t level) { return {"level", level}; }
std::pair<std::string, engine::TallyValue> Result(bool win) { return {"result", std::string(win ? "win" : "lose")}; }
std::pair<std::string, engine::TallyValue> Progress(std::int32_t progress) {
    // Out-of-range input is limited rather than rejected: 130 becomes 100 and -5 becomes 0.
    return {"progress", std::clamp(progress, 0, 100)};
}
// Works in double because it holds both 32-bit limits exactly, which float does not for the upper
// one. Clamping before the cast keeps the cast defined for huge or infinite input: 12.9 gives 12
// and 3e9 gives 2147483647.
std::pair<std::string, engine::TallyValue> Time(float seconds) {
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    // Not-a-number is tested first because it would pass through the clamp unchanged and make the
    // cast undefined.
    const double truncated = std::isnan(seconds) ? 0.0 : std::clamp(std::trunc(double{seconds}), low, high);
    return {"time", static_cast<std::int32_t>(truncated)};
}
std::pair<std::string, engine::TallyValue> Skin(std::string_view name) { return {"skin_name", std::string(name)}; }
// The value reported is the enumeration member's name, so renaming a member changes the data that
// is sent.
template <class E> std::pair<std::string, engine::TallyValue> Named(const char* key, E value) {
    return {key, MemberName(value)};
}

}  // namespace

void TallyEventManager::StartLevel(std::int32_t level) { Report(kLevelStart, {Level(level)}, Send::Now); }

// An ad overload lists only the pairs it was given: an argument it lacks adds no key, not an empty
// value.
void TallyEventManager::AdvWatch(AdTypes ad_type) { Report(kAdWatch, {Named("ad_type", ad_type)}, Send::Buffered); }
void TallyEventManager::AdvWatch(AdNetworkTypes network) {
    Report(kAdWatch, {Named("network", network)}, Send::Buffered);
}
void TallyEventManager::AdvWatch(AdPlacementTypes placement) {
    Report(kAdWatch, {Named("placement", placement)}, Send::Buffered);
}
void TallyEventManager::AdvWatch(AdResultTypes result) { Report(kAdWatch, {Named("result", result)}, Send::Buffered); }
void TallyEventManager::AdvWatch(AdTypes ad_type, AdPlacementTypes placement) {
    Report(kAdWatch, {Named("ad_type", ad_type), Named("placement", placement)}, Send::Buffered);
}
void TallyEventManager::AdvWatch(AdTypes ad_type, AdPlacementTypes placement, AdResultTypes result) {
    Report(kAdWatch, {Named("ad_type", ad_type), Named("placement", placement), Named("result", result)},
           Send::Buffered);
}
void TallyEventManager::AdvWatch(AdTypes ad_type, AdNetworkTypes network, AdPlacementTypes placement,
                                 AdResultTypes result) {
    Report(
        kAdWatch,
        {Named("ad_type", ad_type), Named("network", network), Named("placement", placement), Named("result", result)},
        Send::Buffered);
}

void TallyEventManager::FinishLevel(std::int32_t level) { Report(kLevelFinish, {Level(level)}, Send::Now); }
void TallyEventManager::FinishLevel(bool win) { Report(kLevelFinish, {Result(win)}, Send::Now); }
// A string literal gets here through the header's const char* overload; without that one, the
// pointer would convert to bool and select the win or lose form.
void TallyEventManager::FinishLevel(std::string_view skinName) { Report(kLevelFinish, {Skin(skinName)}, Send::Now); }
void TallyEventManager::FinishLevel(float time) { Report(kLevelFinish, {Time(time)}, Send::Now); }
void TallyEventManager::FinishLevel(std::int32_t level, bool win) {
    Report(kLevelFinish, {Level(level), Result(win)}, Send::Now);
}
// The type of the second argument chooses the key: FinishLevel(3, 50) reports progress,
// FinishLevel(3, 50.0f) reports time.
void TallyEventManager::FinishLevel(std::int32_t level, std::int32_t progress) {
    Report(kLevelFinish, {Level(level), Progress(progress)}, Send::Now);
}
void TallyEventManager::FinishLevel(std::int32_t level, float time) {
    Report(kLevelFinish, {Level(level), Time(time)}, Send::Now);
}
void TallyEventManager::FinishLevel(std::int32_t level, std::string_view skinName) {
    Report(kLevelFinish, {Level(level), Skin(skinName)}, Send::Now);
}
void TallyEventManager::FinishLevel(std::int32_t level, bool win, float time) {
    Report(kLevelFinish, {Level(level), Result(win), Time(time)}, Send::Now);
}
void TallyEventManager::FinishLevel(std::int32_t level, bool win, std::int32_t progress) {
    Report(kLevelFinish, {Level(level), Result(win), Progress(progress)}, Send::Now);
}
void TallyEventManager::FinishLevel(std::int32_t level, bool win, std::int32_t progress, float time,
                                    std::string_view skinName) {
    Report(kLevelFinish, {Level(level), Result(win), Progress(progress), Time(time), Skin(skinName)}, Send::Now);
}

void TallyEventManager::SkinUnlock(std::string_view skinName) { Report(kSkinUnlock, {Skin(skinName)}, Send::Now); }
void TallyEventManager::SkinUnlock(std::string_view skinName, SkinUnlockTypes unclockType) {
    Report(kSkinUnlock, {Skin(skinName), Named("unlock_type", unclockType)}, Send::Now);
}
