#pragma once
// A button handler that opens the rate-the-app prompt.
#include "platform/core/Component.h"

namespace Marlstone::Examples {

class ShowRatebox : public engine::Component {
    DROPSTEP_OBJECT(ShowRatebox)
public:
    void Show();
};

}  // namespace Marlstone::Examples
