#pragma once
// Opens a demo scene by name: the menu's buttons and every demo's back button call Open through
// event bindings with the scene name as a static parameter.
#include <string>

#include "platform/core/Component.h"

namespace TetherDemo {

class DemoMenu : public engine::Component {
    DROPSTEP_OBJECT(DemoMenu)
public:
    static constexpr const char* MenuScene = "TetherDemoMenu";

    void Open(std::string scene);
};

}  // namespace TetherDemo
