/*
 * Converts a request between its fields, its name and value dictionaries and its stored JSON. The
 * constructor splits dictionaries into parallel lists, and the getters join them again. FromJson
 * checks what it reads and throws instead of returning a partly filled request. AppendJson goes
 * through CurrentText, which serialises again only when a field differs from the snapshot taken
 * with the last text.
 */
#include "services/net/HTTPRequest.h"

#include <algorithm>

#include "services/config/JsonMember.h"

namespace Corvane {

namespace {

// Appends one entry to both lists per pair, which keeps them the same length; duplicate names are
// kept here and merged only by Gather.
void Flatten(const HTTPRequest::Dictionary& dictionary, std::vector<std::string>& keys,
             std::vector<std::string>& values) {
    for (const auto& [key, value] : dictionary) {
        keys.push_back(key);
        values.push_back(value);
    }
}

HTTPRequest::Dictionary Gather(const std::vector<std::string>& keys, const std::vector<std::string>& values) {
    HTTPRequest::Dictionary dictionary;
    // The lists are public fields and may differ in length, so the loop stops at the shorter one
    // and ignores the surplus.
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        const auto same = std::find_if(dictionary.begin(), dictionary.end(),
                                       [&](const auto& entry) { return entry.first == keys[i]; });
        // Overwriting in place keeps the order of first appearance: a=1, b=2, a=3 gives a=3, b=2.
        // The search is linear, which suits short lists.
        if (same != dictionary.end())
            same->second = values[i];
        else
            dictionary.emplace_back(keys[i], values[i]);
    }
    return dictionary;
}

void RequireSameLength(const std::vector<std::string>& keys, const std::vector<std::string>& values,
                       std::string_view source, const std::string& pointer) {
    // The error points at the value list and takes the name count as the expected one: 2 names
    // with 3 values reports "2 values, one per name" against "3".
    if (keys.size() != values.size())
        engine::serialize::ThrowFormatError(source, pointer, std::to_string(keys.size()) + " values, one per name",
                                            std::to_string(values.size()));
}

}  // namespace

HTTPRequest::HTTPRequest(std::string uri, const Dictionary& parameters, const Dictionary& headers, MethodType method,
                         std::int32_t numberAttempts)
    : NumberAttempts(numberAttempts), Method(method), URI(std::move(uri)) {
    Flatten(parameters, ParameterKeys, ParameterValues);
    Flatten(headers, ParameterHeaderKeys, ParameterHeaderValues);
}

HTTPRequest::Dictionary HTTPRequest::GetParameters() const { return Gather(ParameterKeys, ParameterValues); }
HTTPRequest::Dictionary HTTPRequest::GetHeaders() const { return Gather(ParameterHeaderKeys, ParameterHeaderValues); }

engine::serialize::Json HTTPRequest::ToJson() const {
    engine::serialize::Json json = engine::serialize::Json::object();
    json["NumberAttempts"] = NumberAttempts;
    json["Method"] = static_cast<std::int32_t>(Method);
    json["URI"] = URI;
    json["ParameterKeys"] = ParameterKeys;
    json["ParameterValues"] = ParameterValues;
    json["ParameterHeaderKeys"] = ParameterHeaderKeys;
    json["ParameterHeaderValues"] = ParameterHeaderValues;
    json["Id"] = Id;
    return json;
}

const std::string& HTTPRequest::CurrentText() const {
    // A field added to ToJson must also be added to StoredText and to this comparison; otherwise
    // changing it alone would leave the old text in use. The fields are public and can change
    // without notice, so comparing them is the only way to tell. The numbers come first, so a
    // changed one skips the string and list comparisons.
    const bool current = stored_ && stored_->numberAttempts == NumberAttempts && stored_->method == Method &&
                         stored_->id == Id && stored_->uri == URI && stored_->parameterKeys == ParameterKeys &&
                         stored_->parameterValues == ParameterValues && stored_->headerKeys == ParameterHeaderKeys &&
                         stored_->headerValues == ParameterHeaderValues;
    if (!current)
        stored_ = std::make_shared<StoredText>(StoredText{NumberAttempts, Method, URI, ParameterKeys, ParameterValues,
                                                          ParameterHeaderKeys, ParameterHeaderValues, Id,
                                                          engine::serialize::CompactJson(ToJson())});
    return stored_->text;
}

void HTTPRequest::AppendJson(std::string& out) const { out += CurrentText(); }

std::shared_ptr<HTTPRequest> HTTPRequest::FromJson(const engine::serialize::Json& json, std::string_view source,
                                                   const std::string& pointer) {
    json::RequireObject(json, source, pointer);
    auto request = std::make_shared<HTTPRequest>();
    json::Member(json, "NumberAttempts", request->NumberAttempts, source, pointer);
    // Read as a plain integer so that a number outside the enum, such as 2, is rejected before the
    // cast.
    std::int32_t method = static_cast<std::int32_t>(request->Method);
    json::Member(json, "Method", method, source, pointer);
    if (method != 0 && method != 1)
        engine::serialize::ThrowFormatError(source, pointer + "/Method", "0 (GET) or 1 (POST)", std::to_string(method));
    request->Method = static_cast<MethodType>(method);
    json::Member(json, "URI", request->URI, source, pointer);
    json::Member(json, "ParameterKeys", request->ParameterKeys, source, pointer);
    json::Member(json, "ParameterValues", request->ParameterValues, source, pointer);
    json::Member(json, "ParameterHeaderKeys", request->ParameterHeaderKeys, source, pointer);
    json::Member(json, "ParameterHeaderValues", request->ParameterHeaderValues, source, pointer);
    // Runs after both lists of a pair are read, so a loaded request never has a name without its
    // value.
    RequireSameLength(request->ParameterKeys, request->ParameterValues, source, pointer + "/ParameterValues");
    RequireSameLength(request->ParameterHeaderKeys, request->ParameterHeaderValues, source,
                      pointer + "/ParameterHeaderValues");
    // The member is optional: without it Id stays 0, which means not yet given one. A stored 0 is
    // accepted and means the same, while a negative number or another type is an error.
    if (const auto id = json.find("Id"); id != json.end()) {
        if (!id->is_number_integer() || id->get<std::int64_t>() < 0)
            engine::serialize::ThrowFormatError(source, pointer + "/Id", "a whole number of 0 or more",
                                                engine::serialize::DescribeJson(*id));
        request->Id = id->get<std::int64_t>();
    }
    return request;
}

}  // namespace Corvane
