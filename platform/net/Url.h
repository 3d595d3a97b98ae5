#pragma once
// URL helpers: percent-encoding of query parts and replacing a URL's query.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using QueryParameters = std::vector<std::pair<std::string, std::string>>;

class Url {
public:
    // Percent-encodes every byte except the unreserved characters (letters, digits, - . _ ~),
    // so the text stands for itself inside a query or form body.
    static std::string Escape(std::string_view text);
    // "name=value" pairs, names and values escaped, joined with "&".
    static std::string EncodeQuery(const QueryParameters& parameters);
    // `url` with its query (the part after "?", up to any "#") replaced by `query`; an
    // empty query removes it. A fragment is kept.
    static std::string WithQuery(std::string_view url, std::string_view query);
};

}  // namespace engine
