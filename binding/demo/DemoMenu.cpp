/*
 * Logs the requested scene name, then passes it to the engine to open; Open is registered by name
 * for event bindings.
 */
#include "binding/demo/DemoMenu.h"

#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/reflect/Registration.h"

namespace TetherDemo {

DROPSTEP_REFLECT_CLASS(DemoMenu, "TetherDemo.DemoMenu", engine::Component) { type.Method<&DemoMenu::Open>("Open"); }

void DemoMenu::Open(std::string scene) {
    engine::Log::Info("Opening demo '" + scene + "'");
    engine::OpenScene(scene);
}

}  // namespace TetherDemo
