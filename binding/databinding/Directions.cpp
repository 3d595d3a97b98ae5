/*
 * Gives reflection the text name of each enumerator listed for the two direction enums, under the
 * enum's qualified type name; the strings must stay in step with the enumerators beside them.
 */
#include "binding/databinding/BindingDirections.h"
#include "binding/databinding/UpdateDirection.h"

namespace Tether::DataBinding {

DROPSTEP_REFLECT_ENUM(BindingDirections, "Tether.DataBinding.BindingDirections",
                      {{"SourceToTarget", BindingDirections::SourceToTarget},
                       {"TargetToSource", BindingDirections::TargetToSource},
                       {"Both", BindingDirections::Both}});
DROPSTEP_REFLECT_ENUM(UpdateDirection, "Tether.DataBinding.UpdateDirection",
                      {{"ToTarget", UpdateDirection::ToTarget}, {"ToSource", UpdateDirection::ToSource}});

}  // namespace Tether::DataBinding
