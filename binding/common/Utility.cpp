/*
 * Reduces a selector to a member name, looking through one conversion at most: a conversion of a
 * conversion gives the empty text.
 */
#include "binding/common/Utility.h"

namespace Tether::Common {

std::string Utility::GetPropertyName(const PropertySelector& selector) {
    using Body = PropertySelector::Body;
    if (selector.Form() == Body::MemberAccess) return selector.MemberName();
    if (selector.Form() == Body::Conversion && selector.Operand()->Form() == Body::MemberAccess)
        return selector.Operand()->MemberName();
    return {};
}

}  // namespace Tether::Common
