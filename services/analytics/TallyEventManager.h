#pragma once
// The game's catalogue of primary analytics events: each operation builds one event's
// parameters from typed arguments, in a fixed order, reports it to Tally and, for level and
// skin events, asks Tally to send at once. Without a started Tally it logs
// "Tally.Instance = null" and drops the event.
//
// Encodings: levels as integers, "progress" clamped to 0..100, "time" the seconds truncated
// toward zero (saturating at the 32-bit limits; not-a-number gives 0), the level result as
// "win"/"lose", enumerations by member name. Overloads follow the template's names, the
// `unclockType` spelling included.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <cstdint>
#include <string_view>

#include "services/ads/AdVocabulary.h"

class TallyEventManager {
public:
    TallyEventManager() = default;

    static void StartLevel(std::int32_t level);

    static void AdvWatch(AdTypes ad_type);
    static void AdvWatch(AdNetworkTypes network);
    static void AdvWatch(AdPlacementTypes placement);
    static void AdvWatch(AdResultTypes result);
    static void AdvWatch(AdTypes ad_type, AdPlacementTypes placement);
    static void AdvWatch(AdTypes ad_type, AdPlacementTypes placement, AdResultTypes result);
    static void AdvWatch(AdTypes ad_type, AdNetworkTypes network, AdPlacementTypes placement, AdResultTypes result);

    static void FinishLevel(std::int32_t level);
    static void FinishLevel(bool win);
    static void FinishLevel(std::string_view skinName);
    static void FinishLevel(const char* skinName) { FinishLevel(std::string_view(skinName)); }
    static void FinishLevel(float time);
    static void FinishLevel(std::int32_t level, bool win);
    static void FinishLevel(std::int32_t level, std::int32_t progress);
    static void FinishLevel(std::int32_t level, float time);
    static void FinishLevel(std::int32_t level, std::string_view skinName);
    static void FinishLevel(std::int32_t level, const char* skinName) {
        FinishLevel(level, std::string_view(skinName));
    }
    static void FinishLevel(std::int32_t level, bool win, float time);
    static void FinishLevel(std::int32_t level, bool win, std::int32_t progress);
    static void FinishLevel(std::int32_t level, bool win, std::int32_t progress, float time, std::string_view skinName);

    static void SkinUnlock(std::string_view skinName);
    static void SkinUnlock(std::string_view skinName, SkinUnlockTypes unclockType);
};
