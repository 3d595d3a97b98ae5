/*
 * Registers the two plain setting records; their "_value" key must stay equal to the one
 * DescribeMembers registers for the observables.
 */
#include "binding/common/PlainSettings.h"

#include "platform/reflect/Registration.h"

namespace Tether::Common {

DROPSTEP_REFLECT_RECORD(SceneObjectSetting, "Tether.Common.SceneObjectSetting") {
    type.Authored<&SceneObjectSetting::_value>("_value");
}

DROPSTEP_REFLECT_RECORD(TextSetting, "Tether.Common.TextSetting") { type.Authored<&TextSetting::_value>("_value"); }

}  // namespace Tether::Common
