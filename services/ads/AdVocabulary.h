#pragma once
// The ad vocabulary shared by the ads manager, the interstitial pacing and the analytics
// reporter. Member names are spelt as analytics receives them, so they stay lower case.
#include <cstdint>
#include <string>

#include "platform/reflect/Registration.h"

enum class AdTypes : std::int32_t { interstitial = 0, rewarded = 1 };
DROPSTEP_DECLARE_TYPE(AdTypes);
enum class AdNetworkTypes : std::int32_t { lumen = 0, adwick = 1 };
DROPSTEP_DECLARE_TYPE(AdNetworkTypes);
enum class AdPlacementTypes : std::int32_t { skin_try = 0, victory = 1, fail = 2 };
DROPSTEP_DECLARE_TYPE(AdPlacementTypes);
enum class AdResultTypes : std::int32_t { watched = 0, clicked = 1, canceled = 2 };
DROPSTEP_DECLARE_TYPE(AdResultTypes);
enum class SkinUnlockTypes : std::int32_t {
    ingame_currency = 0,
    random_ads = 1,
    specific_ads = 2,
    specific_achievement = 3
};
DROPSTEP_DECLARE_TYPE(SkinUnlockTypes);

// The member's name as declared ("interstitial"), or its number for a value no member has.
template <class E> std::string MemberName(E value) {
    const auto number = static_cast<std::int64_t>(value);
    const engine::reflect::EnumMember* member = engine::reflect::TypeOf<E>().FindEnumMember(number);
    return member ? member->name : std::to_string(number);
}
