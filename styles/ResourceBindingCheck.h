#pragma once
// The binding report's check of style bindings: a dictionary must be found, the key must be in
// its table, and the target endpoint must resolve.
#include "binding/diagnostics/BindingReport.h"

namespace Hueset {

void CheckResourceBinding(const engine::Component& component, Tether::Diagnostics::BindingReport& report);

}  // namespace Hueset
