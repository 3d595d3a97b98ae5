/*
 * Binds the simulated ad network's settings and outcome names to their JSON spellings, and reads a
 * settings file into a range-checked LumenNetwork.
 */
#include "platform/sdk/LumenNetwork.h"

#include "platform/core/Errors.h"
#include "platform/serialize/Records.h"
#include "platform/serialize/TextFiles.h"

namespace engine {

DROPSTEP_REFLECT_ENUM(AdOutcome, "Dropstep.AdOutcome",
                      {{"interactive", AdOutcome::interactive},
                       {"watched", AdOutcome::watched},
                       {"clicked", AdOutcome::clicked},
                       {"closed_early", AdOutcome::closed_early},
                       {"failed_to_display", AdOutcome::failed_to_display}});

DROPSTEP_REFLECT_RECORD(LumenNetwork, "Dropstep.LumenNetwork") {
    type.Field<&LumenNetwork::latency>("latency")
        .Field<&LumenNetwork::fillRate>("fillRate")
        .Field<&LumenNetwork::noFillCode>("noFillCode")
        .Field<&LumenNetwork::displayErrorCode>("displayErrorCode")
        .Field<&LumenNetwork::adSeconds>("adSeconds")
        .Field<&LumenNetwork::outcome>("outcome")
        .Field<&LumenNetwork::rewardLabel>("rewardLabel")
        .Field<&LumenNetwork::rewardAmount>("rewardAmount")
        .Field<&LumenNetwork::seed>("seed");
}

// The path is passed along as the source name for parsing and also starts each range error, so a
// message tells which file to correct. The error codes, outcome, reward and seed get no range
// check here.
LumenNetwork LumenNetwork::FromFile(const std::filesystem::path& file) {
    auto network = serialize::FromJson<LumenNetwork>(serialize::ReadTextFile(file), file.string());
    const auto fail = [&](const std::string& what) { throw FormatError(file.string() + ": " + what); };
    // The ranges are tested in negated form so that NaN, which makes each comparison false, is
    // refused too. For fillRate, 0 and 1 pass and 1.2 throws.
    if (!(network.latency >= 0)) fail("\"latency\" must be 0 or more seconds");
    if (!(network.fillRate >= 0 && network.fillRate <= 1)) fail("\"fillRate\" must lie between 0 and 1");
    if (!(network.adSeconds >= 0)) fail("\"adSeconds\" must be 0 or more seconds");
    return network;
}

}  // namespace engine
