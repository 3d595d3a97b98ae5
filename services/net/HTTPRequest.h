#pragma once
// One queued HTTP request; the record is also its stored form. Parameters and headers are
// kept as parallel name and value lists in insertion order. `Id` (our addition to the
// stored form) names the request across reloads of the queue, so an answer that arrives
// after a reload still finds its request; queues stored without it load with fresh ids.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/serialize/Json.h"

namespace Corvane {

// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
enum class MethodType : std::int32_t { GET = 0, POST = 1 };

// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
class HTTPRequest {
public:
    static constexpr std::int32_t DEFAULT_NUMBER_ATTEMPS = 50;
    // Names and values in enumeration order (an ordered dictionary).
    using Dictionary = std::vector<std::pair<std::string, std::string>>;

    HTTPRequest() = default;
    explicit HTTPRequest(std::string uri, const Dictionary& parameters = {}, const Dictionary& headers = {},
                         MethodType method = MethodType::GET, std::int32_t numberAttempts = DEFAULT_NUMBER_ATTEMPS);

    // In list order; a name that occurs twice keeps the later value (at its first place).
    Dictionary GetParameters() const;
    Dictionary GetHeaders() const;

    // The stored form, members in declaration order.
    engine::serialize::Json ToJson() const;
    // Appends the compact text of the stored form. The text is kept and written again
    // while the fields are unchanged, so storing a long queue after each change costs
    // little more than copying it.
    void AppendJson(std::string& out) const;
    // Throws engine::FormatError for a member of the wrong type, a method other than 0 or
    // 1, or name and value lists of different lengths.
    static std::shared_ptr<HTTPRequest> FromJson(const engine::serialize::Json& json, std::string_view source,
                                                 const std::string& pointer);

    std::int32_t NumberAttempts = DEFAULT_NUMBER_ATTEMPS;
    MethodType Method = MethodType::GET;
    std::string URI;
    std::vector<std::string> ParameterKeys;
    std::vector<std::string> ParameterValues;
    std::vector<std::string> ParameterHeaderKeys;
    std::vector<std::string> ParameterHeaderValues;
    std::int64_t Id = 0;  // 0: not yet given one

private:
    // The persisted fields as they were when `text` was written.
    struct StoredText {
        std::int32_t numberAttempts = 0;
        MethodType method = MethodType::GET;
        std::string uri;
        std::vector<std::string> parameterKeys, parameterValues, headerKeys, headerValues;
        std::int64_t id = 0;
        std::string text;
    };
    const std::string& CurrentText() const;
    mutable std::shared_ptr<StoredText> stored_;  // shared by copies of the record
};

}  // namespace Corvane
