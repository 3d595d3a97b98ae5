/*
 * Runs the producer to its end before the first visit, then hands over the items in order; without
 * a producer nothing is visited.
 */
#include "binding/controls/Query.h"

#include "platform/reflect/Registration.h"

namespace Tether::Controls {

DROPSTEP_REFLECT_CLASS(Query, "Tether.Controls.Query", engine::Object) {}

void Query::ForEachItem(const std::function<void(const DynamicValue&)>& visit) const {
    if (!producer_) return;
    for (const DynamicValue& item : producer_()) visit(item);
}

}  // namespace Tether::Controls
