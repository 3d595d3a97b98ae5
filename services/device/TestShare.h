#pragma once
// A button handler that shares a fixed text with a fixed subject through SetupShare.
#include "platform/core/Component.h"

namespace Marlstone::Examples {

class TestShare : public engine::Component {
    DROPSTEP_OBJECT(TestShare)
public:
    // Without a SetupShare in the loaded scenes, logs an error and shares nothing.
    void Share();
};

}  // namespace Marlstone::Examples
