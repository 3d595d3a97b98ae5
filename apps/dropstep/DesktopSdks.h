#pragma once
// The desktop stand-ins of the phone's ad and analytics SDKs, installed at start-up:
// Lumen over a simulated network (assets/sdk/LumenNetwork.json, or the file given with
// --ads-network), Tally and Pulse writing JSON lines under <data folder>/analytics/. Ads
// load only while the network is reachable (dropstep --offline makes it unreachable).
//
//   --ads-network FILE   the simulated ad network's settings
//   --ad-outcome NAME    how every shown ad ends: interactive, watched, clicked,
//                        closed_early or failed_to_display (headless runs play ads out as
//                        watched unless told otherwise)
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/LumenNetwork.h"

struct SdkOptions {
    std::optional<std::string> adsNetwork;
    std::optional<engine::AdOutcome> outcome;

    // Takes the SDK options out of `arguments`; throws std::invalid_argument for a malformed one.
    static SdkOptions Extract(std::vector<std::string>& arguments);
    static const char* Usage();
};

// Throws engine::FormatError when the ad network's file is unreadable or malformed.
void InstallDesktopSdks(const SdkOptions& options, bool headless);
