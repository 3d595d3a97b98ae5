/*
 * Chooses the settings of the simulated ad network and installs the desktop Lumen, Tally and Pulse
 * as the engine's global instances. Extract first pulls the SDK options out of the arguments
 * CommandLine left over; InstallDesktopSdks later combines them with the network file and the kind
 * of run. It asks Application for the data folder, so main calls it after constructing the engine
 * with its data path.
 */
#include "apps/dropstep/DesktopSdks.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <stdexcept>

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/sdk/AnalyticsFiles.h"
#include "platform/sdk/DesktopLumen.h"
#include "platform/sdk/DesktopPulse.h"
#include "platform/sdk/DesktopTally.h"
#include "platform/serialize/AssetDatabase.h"

namespace {

engine::AdOutcome ParseOutcome(const std::string& name) {
    // Names are looked up in the enum's reflection data, so the accepted spellings are its
    // registered members; the list in Usage() is written by hand and has to be kept in step.
    const auto* member = engine::reflect::TypeOf<engine::AdOutcome>().FindEnumMember(name);
    if (!member) throw std::invalid_argument("--ad-outcome does not know '" + name + "'");
    return static_cast<engine::AdOutcome>(member->value);
}

// A session id unique enough to tell runs apart in the analytics files.
std::string NewSessionId() {
    std::random_device device;
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    char text[40];
    // The mask keeps the low 48 bits of the clock, which fit the 12 hex digits; %012llx alone sets
    // only a minimum width. With the dash and 8 random digits that makes 21 characters, well
    // inside the buffer. The clock part wraps around, so ids do not sort by time.
    std::snprintf(text, sizeof text, "%012llx-%08x", static_cast<unsigned long long>(now) & 0xffffffffffffULL,
                  device());
    return text;
}

engine::LumenNetwork ReadNetwork(const SdkOptions& options) {
    // A file named by the user is read without an existence check, so a wrong path fails instead
    // of falling back to the defaults. Only a missing shipped file falls back, with a warning.
    if (options.adsNetwork) return engine::LumenNetwork::FromFile(*options.adsNetwork);
    const auto shipped = std::filesystem::path(engine::AssetDatabase::Current().Root()) / "sdk/LumenNetwork.json";
    if (std::filesystem::exists(shipped)) return engine::LumenNetwork::FromFile(shipped);
    engine::Log::Warning("Lumen: no ad network settings at '" + shipped.string() + "'; using the defaults");
    return {};
}

}  // namespace

SdkOptions SdkOptions::Extract(std::vector<std::string>& arguments) {
    SdkOptions options;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw std::invalid_argument(arg + " expects a value");
            return arguments[++i];
        };
        if (arg == "--ads-network")
            options.adsNetwork = value();
        else if (arg == "--ad-outcome")
            options.outcome = ParseOutcome(value());
        else
            rest.push_back(arg);
    }
    // Replaced only after the whole loop has succeeded: a throw leaves the caller's list
    // untouched, and the `arg` references into it stay valid while looping. The remaining
    // arguments keep their order.
    arguments = std::move(rest);
    return options;
}

const char* SdkOptions::Usage() {
    return "  --ads-network FILE  the simulated ad network (default: assets/sdk/LumenNetwork.json)\n"
           "  --ad-outcome NAME   how shown ads end: interactive, watched, clicked, closed_early,\n"
           "                      failed_to_display (headless default: watched)\n";
}

void InstallDesktopSdks(const SdkOptions& options, bool headless) {
    auto lumen = std::make_shared<engine::DesktopLumen>(ReadNetwork(options));
    // An explicit --ad-outcome wins. Otherwise a headless run turns `interactive` into `watched`,
    // as nobody is there to answer, while another outcome from the network file, such as
    // `clicked`, stands.
    if (options.outcome)
        lumen->SetOutcome(*options.outcome);
    else if (headless && lumen->Settings().outcome == engine::AdOutcome::interactive)
        lumen->SetOutcome(engine::AdOutcome::watched);
    engine::Lumen::SetInstance(lumen);

    const std::filesystem::path data = engine::Application::DataFolder();
    // Tally and Pulse share one id, so the records of a run can be matched across both.
    const std::string session = NewSessionId();
    engine::Tally::SetInstance(std::make_shared<engine::DesktopTally>(engine::AnalyticsFiles::Tally(data), session));
    engine::Pulse::SetInstance(std::make_shared<engine::DesktopPulse>(engine::AnalyticsFiles::Pulse(data), session));
}
