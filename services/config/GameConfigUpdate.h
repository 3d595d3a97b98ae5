#pragma once
// The remote configuration record and its JSON form (members named like the fields). The
// same record describes each A/B variant; a variant's own variant list is never read.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane {

struct GameConfigUpdate {
    std::int32_t DelayBetweenAdsInSeconds = 0;
    std::int32_t StartAdsFromLevel = 0;
    std::string ABTestVariant;
    bool IsSampleFlag = false;
    // None when the text has no "ABTestConfig" member; an empty list when it has an empty one.
    std::optional<std::vector<GameConfigUpdate>> ABTestConfig;

    // Members missing from the text keep their defaults. Throws engine::FormatError (naming
    // `source` and the JSON pointer) for a text that is not JSON or a member of the wrong type.
    static GameConfigUpdate FromJson(std::string_view text, std::string_view source = {});
};

}  // namespace Corvane
