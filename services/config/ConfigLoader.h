#pragma once
// Fetches the remote configuration once per launch (at the first frame), assigns the player
// to an A/B variant when the configuration carries a variant list, and keeps the applied
// values in the preference store for this and later launches. The variant list that stays
// in force is the one of the first configuration that brought one ("FixedData").
//
// Member names follow the published interface (authored scenes and callers name them); keep
// their spelling: the fields (`UseCustomPrefs`, `ConfigProjectName`, `requestTimeout`,
// `gameConfigHost`, `gameConfigPath`) and the operations below.
#include <cstdint>
#include <optional>
#include <string>

#include "gameplay/Singleton.h"
#include "platform/core/Routine.h"
#include "services/config/GameConfigUpdate.h"

namespace engine {
class HttpTransfer;
}

namespace Corvane {

class ConfigLoader : public Singleton<ConfigLoader> {
    DROPSTEP_OBJECT(ConfigLoader)
public:
    static constexpr const char* kDefaultHost = "http://127.0.0.1:8080/";

    // The host every ConfigLoader uses in place of its authored one (the program's
    // --config-host); none goes back to the authored value. A missing final "/" is added.
    static void SetHostOverride(std::optional<std::string> host);

    std::string FixedData() const;
    void SetFixedData(const std::string& value);
    std::string ABTest() const;
    // A non-empty name is reported as the second analytics SDK's user property "ABTest".
    void SetABTest(const std::string& value);
    std::int32_t DelayBetweenAdsInSeconds() const;
    void SetDelayBetweenAdsInSeconds(std::int32_t value);
    std::int32_t StartAdsFromLevel() const;
    void SetStartAdsFromLevel(std::int32_t value);
    bool IsSampleFlag() const;
    // Always reported as the user property "IsSampleFlag" ("True" / "False").
    void SetIsSampleFlag(bool value);

    void ConfigApplyVariables(const GameConfigUpdate& Config);
    void ConfigApply(const GameConfigUpdate& Config);

    // The request URL: the host followed by the path with its project name filled in.
    std::string ConfigUrl() const;

    void OnFirstFrame() override;

private:
    engine::Routine GetGameConfig();
    // Steps from reading the body to applying it; throws engine::FormatError for a body
    // that is not a configuration.
    void ApplyDownloaded(const std::string& json);
    std::optional<GameConfigUpdate> ReadFixed(const std::string& json);

    bool UseCustomPrefs = false;
    std::string ConfigProjectName = "ProjectName";
    std::int32_t requestTimeout = 5;
    std::string gameConfigHost = kDefaultHost;
    std::string gameConfigPath = "config/{project_name}/1.0.json";
};

}  // namespace Corvane
