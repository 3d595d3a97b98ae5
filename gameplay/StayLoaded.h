#pragma once
// Placed by the author: keeps the scene object that carries it across scene loads, with no
// duplicate check.
#include "platform/core/Component.h"

namespace Corvane {

class StayLoaded : public engine::Component {
    DROPSTEP_OBJECT(StayLoaded)
public:
    void OnCreate() override;
};

}  // namespace Corvane
