#pragma once
// Shows the attribution identifier and the extinfo record on a label when it starts.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

namespace Vesper {

class VesperExample : public engine::Component {
    DROPSTEP_OBJECT(VesperExample)
public:
    void OnFirstFrame() override;

private:
    engine::Ref<engine::Text> m_DebugLabel;
};

}  // namespace Vesper
