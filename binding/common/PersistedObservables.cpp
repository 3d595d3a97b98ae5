/*
 * Registers the five concrete observables for reflection under dotted names. Each body passes its
 * builder to the one DescribeMembers template inherited from Observable, so a member described
 * there appears in all five forms.
 */
#include "binding/common/PersistedObservables.h"

#include "binding/common/ObservableReflection.h"

namespace Tether::Common {

DROPSTEP_REFLECT_CLASS(ObservableBool, "Tether.Common.ObservableBool", engine::Object) { DescribeMembers(type); }
DROPSTEP_REFLECT_CLASS(ObservableInt, "Tether.Common.ObservableInt", engine::Object) { DescribeMembers(type); }
DROPSTEP_REFLECT_CLASS(ObservableFloat, "Tether.Common.ObservableFloat", engine::Object) { DescribeMembers(type); }
DROPSTEP_REFLECT_CLASS(ObservableString, "Tether.Common.ObservableString", engine::Object) { DescribeMembers(type); }
DROPSTEP_REFLECT_CLASS(ObservableSceneObject, "Tether.Common.ObservableSceneObject", engine::Object) {
    DescribeMembers(type);
}

}  // namespace Tether::Common
