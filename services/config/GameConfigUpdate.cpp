/*
 * Builds the record from JSON with one recursive function that serves both the top-level object
 * and its variants. The pointer grows with the nesting, so an error names its place, such as
 * /ABTestConfig/1/StartAdsFromLevel.
 */
#include "services/config/GameConfigUpdate.h"

#include "services/config/JsonMember.h"

namespace Corvane {

namespace {

GameConfigUpdate Read(const json::Json& object, std::string_view source, const std::string& pointer, bool isVariant) {
    json::RequireObject(object, source, pointer);
    GameConfigUpdate config;
    json::Member(object, "DelayBetweenAdsInSeconds", config.DelayBetweenAdsInSeconds, source, pointer);
    json::Member(object, "StartAdsFromLevel", config.StartAdsFromLevel, source, pointer);
    json::Member(object, "ABTestVariant", config.ABTestVariant, source, pointer);
    json::Member(object, "IsSampleFlag", config.IsSampleFlag, source, pointer);
    const auto variants = object.find("ABTestConfig");
    // Variants stop here, which limits the recursion to one level. A null list counts as absent,
    // whereas null in another member is a type error.
    if (isVariant || variants == object.end() || variants->is_null()) return config;
    const std::string listPointer = pointer + "/ABTestConfig";
    if (!variants->is_array())
        engine::serialize::ThrowFormatError(source, listPointer, "an array of configurations",
                                            engine::serialize::DescribeJson(*variants));
    // Created before the loop so that an empty array yields an empty list, not none.
    auto& list = config.ABTestConfig.emplace();
    for (std::size_t i = 0; i < variants->size(); ++i)
        list.push_back(Read((*variants)[i], source, listPointer + "/" + std::to_string(i), true));
    return config;
}

}  // namespace

GameConfigUpdate GameConfigUpdate::FromJson(std::string_view text, std::string_view source) {
    return Read(engine::serialize::ParseJson(text, source), source, "", false);
}

}  // namespace Corvane
