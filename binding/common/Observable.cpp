/*
 * Compares text by content and floats with NaN equal to NaN, falling back to Equals for mixed or
 * other kinds.
 */
#include "binding/common/Observable.h"

namespace Tether::Common {

bool DynamicValuesEqual(const DynamicValue& a, const DynamicValue& b) {
    if (const auto* s = a.AsString()) {
        if (const auto* t = b.AsString()) return *s == *t;
    } else if (const auto* f = a.TryGet<float>()) {
        if (const auto* g = b.TryGet<float>()) return ObservableValuesEqual(*f, *g);
    }
    return a.Equals(b);
}

}  // namespace Tether::Common
