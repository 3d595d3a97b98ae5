#pragma once
// A dotted member path's steps: split at "." with empty pieces dropped.
#include <string>
#include <string_view>
#include <vector>

namespace Tether::DataBinding {

std::vector<std::string> SplitMemberPath(std::string_view path);

}  // namespace Tether::DataBinding
