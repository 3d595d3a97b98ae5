#pragma once
// The value demo: a view model with one number that a slider and a text are bound to.
#include <memory>

#include "platform/core/Component.h"

namespace TetherDemo {

// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
class Demo1VieWModel : public engine::Object {
    DROPSTEP_OBJECT(Demo1VieWModel)
public:
    float DemoValue = 0;
};

// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
class Demo1App : public engine::Component {
    DROPSTEP_OBJECT(Demo1App)
public:
    std::shared_ptr<Demo1VieWModel> ViewModel = std::make_shared<Demo1VieWModel>();
};

}  // namespace TetherDemo
