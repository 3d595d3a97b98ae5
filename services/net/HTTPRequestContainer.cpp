/*
 * Writes the request queue as one JSON document and reads it back in the same order. Writing joins
 * the text each request keeps for itself, so unchanged requests are not serialised again; reading
 * parses the whole document and lets HTTPRequest::FromJson check each element.
 */
#include "services/net/HTTPRequestContainer.h"

#include "platform/serialize/FormatErrors.h"

namespace Corvane {

std::string HTTPRequestContainer::ToJson() const {
    std::string text;
    WriteJson(text);
    return text;
}

void HTTPRequestContainer::WriteJson(std::string& text) const {
    // The compact form, as CompactJson writes it, put together from each request's text.
    text.assign("{\"Requests\":[");
    for (std::size_t i = 0; i < Requests.size(); ++i) {
        if (i > 0) text.push_back(',');
        // Entries must not be null, as each is dereferenced here.
        Requests[i]->AppendJson(text);
    }
    text += "]}";
}

HTTPRequestContainer HTTPRequestContainer::FromJson(std::string_view text, std::string_view source) {
    const engine::serialize::Json json = engine::serialize::ParseJson(text, source);
    if (!json.is_object())
        engine::serialize::ThrowFormatError(source, "(document)", "an object", engine::serialize::DescribeJson(json));
    HTTPRequestContainer container;
    const auto requests = json.find("Requests");
    // An object without "Requests" counts as an empty queue, not as an error.
    if (requests == json.end()) return container;
    if (!requests->is_array())
        engine::serialize::ThrowFormatError(source, "/Requests", "an array of requests",
                                            engine::serialize::DescribeJson(*requests));
    // The index becomes part of the error path, so a bad method in the third request is reported
    // at "/Requests/2/Method". One invalid request makes the whole load throw.
    for (std::size_t i = 0; i < requests->size(); ++i)
        container.Requests.push_back(HTTPRequest::FromJson((*requests)[i], source, "/Requests/" + std::to_string(i)));
    return container;
}

}  // namespace Corvane
