#pragma once
// A resource that styles a scene object itself instead of being written into a member.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "binding/common/DynamicValue.h"
#include "platform/core/SceneObject.h"

namespace Hueset {

class IApplyResource {
public:
    virtual ~IApplyResource() = default;
    virtual void Apply(engine::SceneObject* target) const = 0;
};

// The resource a dynamic value holds, when it applies itself (an object or a style record).
const IApplyResource* AsApplyResource(const Tether::DynamicValue& value);

}  // namespace Hueset
