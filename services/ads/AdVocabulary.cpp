/*
 * Registers the ad enums' members with the reflection system, where MemberName looks them up by
 * number. A member left out of its list here would be reported as its number instead of its name,
 * so a new one must be added both to the enum and here.
 */
#include "services/ads/AdVocabulary.h"

DROPSTEP_REFLECT_ENUM(AdTypes, "AdTypes", {{"interstitial", AdTypes::interstitial}, {"rewarded", AdTypes::rewarded}});
DROPSTEP_REFLECT_ENUM(AdNetworkTypes, "AdNetworkTypes",
                      {{"lumen", AdNetworkTypes::lumen}, {"adwick", AdNetworkTypes::adwick}});
DROPSTEP_REFLECT_ENUM(AdPlacementTypes, "AdPlacementTypes",
                      {{"skin_try", AdPlacementTypes::skin_try},
                       {"victory", AdPlacementTypes::victory},
                       {"fail", AdPlacementTypes::fail}});
DROPSTEP_REFLECT_ENUM(AdResultTypes, "AdResultTypes",
                      {{"watched", AdResultTypes::watched},
                       {"clicked", AdResultTypes::clicked},
                       {"canceled", AdResultTypes::canceled}});
// The strings repeat the member names letter for letter: random_ads, number 1, is reported as
// "random_ads".
DROPSTEP_REFLECT_ENUM(SkinUnlockTypes, "SkinUnlockTypes",
                      {{"ingame_currency", SkinUnlockTypes::ingame_currency},
                       {"random_ads", SkinUnlockTypes::random_ads},
                       {"specific_ads", SkinUnlockTypes::specific_ads},
                       {"specific_achievement", SkinUnlockTypes::specific_achievement}});
