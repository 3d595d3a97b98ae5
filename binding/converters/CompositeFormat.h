#pragma once
// Composite formatting with one argument: "{0}" stands for the value, optionally with an
// alignment after a comma ("{0,8}" right-aligned, "{0,-8}" left-aligned) and a format
// specifier after a colon ("{0:F2}"); "{{" and "}}" stand for braces. Numbers take the
// standard numeric specifiers (C, D, E, F, G, N, P, R, X with a precision) and custom
// pictures ("0.00", "#,##0", "0%") in the current culture; other values ignore the
// specifier. A malformed format, an index other than 0, or a specifier a number does not
// take raises a format error.
#include <string>
#include <string_view>

#include "binding/common/DynamicValue.h"

namespace Tether::DataBinding::Converters {

std::string FormatComposite(std::string_view format, const DynamicValue& argument);

}  // namespace Tether::DataBinding::Converters
