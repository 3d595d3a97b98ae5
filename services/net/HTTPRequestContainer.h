#pragma once
// The request queue in the order requests were queued, and its stored JSON text: an object
// whose "Requests" member is the array of stored requests.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "services/net/HTTPRequest.h"

namespace Corvane {

class HTTPRequestContainer {
public:
    std::string ToJson() const;
    // The same text written into `out`, whose storage is reused.
    void WriteJson(std::string& out) const;
    // Throws engine::FormatError for a text that is not JSON or holds an invalid request.
    static HTTPRequestContainer FromJson(std::string_view text, std::string_view source);

    std::vector<std::shared_ptr<HTTPRequest>> Requests;
};

}  // namespace Corvane
