#pragma once
// Small static operations of the framework.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <string>

#include "binding/common/PropertySelector.h"

namespace Tether::Common {

class Utility {
public:
    // The name of the member a selector reads: the member of a member access, or of a member
    // access inside a conversion; the empty text for anything else.
    static std::string GetPropertyName(const PropertySelector& selector);
};

}  // namespace Tether::Common
