/*
 * Downloads the game configuration at the first frame, turns it into stored settings and settles
 * the player's A/B variant. GetGameConfig fetches the body, ApplyDownloaded parses it and merges
 * in the variant list remembered from an earlier launch, and ConfigApply writes the base values
 * and then those of the assigned variant. The accessors keep nothing in the object but go to the
 * preference store, so earlier values survive a failed download. Parsing comes before the first
 * write, so a malformed body leaves the stored settings alone.
 */
#include "services/config/ConfigLoader.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/net/HttpTransfer.h"
#include "platform/reflect/Registration.h"
#include "platform/sdk/Pulse.h"
#include "services/config/CustomPrefs.h"
#include "services/config/DeviceStorage.h"

namespace Corvane {

namespace {

constexpr const char* kFixedDataKey = "FixedData";
constexpr const char* kABTestKey = "ABTest";
constexpr const char* kDelayKey = "DelayBetweenAdsInSeconds";
constexpr const char* kStartLevelKey = "StartAdsFromLevel";
constexpr const char* kSampleFlagKey = "IsSampleFlag";

// Set once by the program from its command line, before any scene opens.
std::optional<std::string>& HostOverride() {
    static std::optional<std::string> host;
    return host;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement that itself contains the
    // searched text is not expanded again and the loop ends. The searched text must not be empty.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

DROPSTEP_REFLECT_CLASS(ConfigLoader, "Corvane.ConfigLoader", engine::Component) {
    type.Authored<&ConfigLoader::UseCustomPrefs>("UseCustomPrefs")
        .Authored<&ConfigLoader::ConfigProjectName>("ConfigProjectName")
        .Authored<&ConfigLoader::gameConfigHost>("gameConfigHost")
        .Property<&ConfigLoader::FixedData>("FixedData")
        .Property<&ConfigLoader::ABTest>("ABTest")
        .Property<&ConfigLoader::DelayBetweenAdsInSeconds>("DelayBetweenAdsInSeconds")
        .Property<&ConfigLoader::StartAdsFromLevel>("StartAdsFromLevel")
        .Property<&ConfigLoader::IsSampleFlag>("IsSampleFlag");
}

void ConfigLoader::SetHostOverride(std::optional<std::string> host) {
    // ConfigUrl appends the path without a separator, so "myhost" is stored as "myhost/".
    if (host && !host->ends_with('/')) host->push_back('/');
    HostOverride() = std::move(host);
}

std::string ConfigLoader::FixedData() const {
    // Both routes use the same key in the same underlying store, so switching UseCustomPrefs still
    // finds the earlier value.
    return UseCustomPrefs ? CustomPrefs::GetString(kFixedDataKey, "") : DeviceStorage::GetString(kFixedDataKey, "");
}

void ConfigLoader::SetFixedData(const std::string& value) {
    if (UseCustomPrefs)
        CustomPrefs::SetString(kFixedDataKey, value, true);
    else
        DeviceStorage::SetString(kFixedDataKey, value);
}

std::string ConfigLoader::ABTest() const {
    return UseCustomPrefs ? CustomPrefs::GetString(kABTestKey, "") : DeviceStorage::GetString(kABTestKey, "");
}

void ConfigLoader::SetABTest(const std::string& value) {
    // Clearing the variant with an empty name is stored but sends no user property.
    if (!value.empty()) engine::Pulse::Instance().SetUserProperty(kABTestKey, value);
    if (UseCustomPrefs)
        CustomPrefs::SetString(kABTestKey, value, true);
    else
        DeviceStorage::SetString(kABTestKey, value);
}

std::int32_t ConfigLoader::DelayBetweenAdsInSeconds() const { return CustomPrefs::GetInt(kDelayKey); }
void ConfigLoader::SetDelayBetweenAdsInSeconds(std::int32_t value) { CustomPrefs::SetInt(kDelayKey, value, true); }
std::int32_t ConfigLoader::StartAdsFromLevel() const { return CustomPrefs::GetInt(kStartLevelKey); }
void ConfigLoader::SetStartAdsFromLevel(std::int32_t value) { CustomPrefs::SetInt(kStartLevelKey, value, true); }
bool ConfigLoader::IsSampleFlag() const { return CustomPrefs::GetBool(kSampleFlagKey, false); }

void ConfigLoader::SetIsSampleFlag(bool value) {
    CustomPrefs::SetBool(kSampleFlagKey, value, true);
    engine::Pulse::Instance().SetUserProperty(kSampleFlagKey, value ? "True" : "False");
}

void ConfigLoader::ConfigApplyVariables(const GameConfigUpdate& Config) {
    SetDelayBetweenAdsInSeconds(Config.DelayBetweenAdsInSeconds);
    engine::Log::Info("DelayBetweenAdsInSeconds = " + std::to_string(DelayBetweenAdsInSeconds()));
    SetStartAdsFromLevel(Config.StartAdsFromLevel);
    engine::Log::Info("StartAdsFromLevel = " + std::to_string(StartAdsFromLevel()));
    SetIsSampleFlag(Config.IsSampleFlag);
    engine::Log::Info(std::string("IsSampleFlag = ") + (IsSampleFlag() ? "True" : "False"));
}

void ConfigLoader::ConfigApply(const GameConfigUpdate& Config) {
    // Base values go in first so that the variant can overwrite them: a base delay of 30 and a
    // variant delay of 60 end as 60. A variant replaces all three values; a member missing from
    // its JSON is written as 0 or false, not inherited from the base.
    ConfigApplyVariables(Config);
    if (Config.ABTestConfig && !Config.ABTestConfig->empty()) {
        const auto& variants = *Config.ABTestConfig;
        // A variant is drawn only while none is stored, so the player keeps the same one on later
        // launches.
        if (ABTest().empty())
            SetABTest(variants[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(variants.size())))]
                          .ABTestVariant);
        const std::string assigned = ABTest();
        const auto match = std::find_if(variants.begin(), variants.end(),
                                        [&](const GameConfigUpdate& v) { return v.ABTestVariant == assigned; });
        // An assigned name that is not in the list is cleared, which leaves the base values in
        // force and lets a later run draw again.
        if (match != variants.end())
            ConfigApplyVariables(*match);
        else
            SetABTest("");
    }
    engine::Log::Info("ABTest = " + ABTest());
}

std::string ConfigLoader::ConfigUrl() const {
    const std::string& host = HostOverride() ? *HostOverride() : gameConfigHost;
    return host + ReplaceAll(gameConfigPath, "{project_name}", ConfigProjectName);
}

void ConfigLoader::OnFirstFrame() { StartRoutine(GetGameConfig()); }

engine::Routine ConfigLoader::GetGameConfig() {
    const std::string url = ConfigUrl();
    auto request = engine::HttpTransfer::Get(url);
    request->SetTimeout(requestTimeout);
    // Held by the coroutine, so the request is released on the early return as well as at the
    // normal end.
    const engine::ScopedRelease release(request);
    co_await request->Send();
    if (request->TransportError()) {
        engine::Log::Warning(request->ErrorText());
        co_return;
    }
    try {
        ApplyDownloaded(request->Body());
    } catch (const engine::FormatError& e) {
        engine::Log::Error("The configuration from " + url + " (status " + std::to_string(request->Status()) +
                           ") is not valid, nothing was applied: " + e.what());
    }
}

// Returns the stored configuration, or none after storing the new text in its place. The caller
// must have parsed that text first, as it is stored here unchecked.
std::optional<GameConfigUpdate> ConfigLoader::ReadFixed(const std::string& json) {
    const std::string fixed = FixedData();
    if (!fixed.empty()) {
        try {
            return GameConfigUpdate::FromJson(fixed, kFixedDataKey);
        } catch (const engine::FormatError& e) {
            // Kept as it is, the unreadable text would stop every later launch at this step.
            engine::Log::Error(std::string("The stored \"FixedData\" is not valid and is replaced by the new "
                                           "configuration: ") +
                               e.what());
        }
    }
    SetFixedData(json);
    return std::nullopt;
}

void ConfigLoader::ApplyDownloaded(const std::string& json) {
    GameConfigUpdate Config = GameConfigUpdate::FromJson(json, "the configuration");
    const std::optional<GameConfigUpdate> stored = ReadFixed(json);
    // With nothing readable stored, the download serves as its own fixed configuration; the
    // address comparison below then skips copying the list onto itself.
    const GameConfigUpdate& Fixed = stored ? *stored : Config;
    if (Config.ABTestConfig && !Config.ABTestConfig->empty()) {
        if (Fixed.ABTestConfig) {
            // The stored list is taken whole, values included: with A and B stored and C
            // downloaded, the draw is between A and B, while the base values come from the
            // download.
            if (&Fixed != &Config) Config.ABTestConfig = Fixed.ABTestConfig;
        } else {
            // The stored configuration has no list, so this download replaces it and fixes the
            // list for later launches.
            SetFixedData(json);
        }
    }
    ConfigApply(Config);
}

}  // namespace Corvane
