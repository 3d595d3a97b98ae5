#pragma once
// A button handler that shares a fixed text with a fixed subject through SetupShare.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "platform/core/Component.h"

namespace Marlstone::Examples {

class TestShare : public engine::Component {
    DROPSTEP_OBJECT(TestShare)
public:
    // Without a SetupShare in the loaded scenes, logs an error and shares nothing.
    void Share();
};

}  // namespace Marlstone::Examples
