/*
 * Cuts a dotted path into steps in one left-to-right scan.
 */
#include "binding/databinding/MemberPath.h"

#include <algorithm>

namespace Tether::DataBinding {

std::vector<std::string> SplitMemberPath(std::string_view path) {
    std::vector<std::string> steps;
    std::size_t start = 0;
    while (start <= path.size()) {
        // With no dot left, npos is clamped to the path's end; "a..b" gives "a" and "b".
        const std::size_t dot = std::min(path.find('.', start), path.size());
        if (dot > start) steps.emplace_back(path.substr(start, dot - start));
        start = dot + 1;
    }
    return steps;
}

}  // namespace Tether::DataBinding
