#pragma once
// The simulated ad network of the desktop Lumen: how long loads take, how often they fill,
// which error codes failures carry, how long an ad runs, and, for runs without a person at
// the screen, how every shown ad plays out. Read from a JSON file (the shipped
// assets/sdk/LumenNetwork.json, or one named on the command line):
//
//     {"latency": 1.5, "fillRate": 0.8, "noFillCode": 204, "adSeconds": 5, "outcome": "watched"}
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/reflect/Registration.h"
#include "platform/sdk/Lumen.h"

namespace engine {

// How a shown ad ends: left to the person at the screen, or played out by script.
enum class AdOutcome : std::int32_t { interactive, watched, clicked, closed_early, failed_to_display };
DROPSTEP_DECLARE_TYPE(AdOutcome);

struct LumenNetwork {
    float latency = 1.5f;   // seconds from a load request to its answer
    float fillRate = 1.0f;  // share of loads that get an ad, 0 to 1
    std::int32_t noFillCode = AdError::kNoFill;
    std::int32_t displayErrorCode = AdError::kDisplayFailed;
    float adSeconds = 5.0f;  // an ad's countdown; a rewarded ad rewards when it ends
    AdOutcome outcome = AdOutcome::interactive;
    std::string rewardLabel = "coins";
    std::int32_t rewardAmount = 10;
    std::int32_t seed = 1;  // of the fill draws

    // Throws FormatError naming the file and what is wrong with it.
    static LumenNetwork FromFile(const std::filesystem::path& file);
};
DROPSTEP_DECLARE_TYPE(LumenNetwork);

}  // namespace engine
