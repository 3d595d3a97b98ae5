#pragma once
// The reflected members every persisted observable form shares.
#include "binding/common/Observable.h"
#include "platform/reflect/Registration.h"

namespace Tether::Common {

template <class T>
template <class Self>
void Observable<T>::DescribeMembers(engine::reflect::ClassBuilder<Self>& type) {
    type.template Authored<&Observable::_value>("_value")
        .template Property<&Observable::Value, &Observable::SetValue>("Value")
        .template Property<&Observable::HasChanged>("HasChanged");
}

}  // namespace Tether::Common
