#pragma once
// A button handler that opens the rate-the-app prompt.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "platform/core/Component.h"

namespace Marlstone::Examples {

class ShowRatebox : public engine::Component {
    DROPSTEP_OBJECT(ShowRatebox)
public:
    void Show();
};

}  // namespace Marlstone::Examples
