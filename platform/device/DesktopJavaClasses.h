#pragma once
// The native classes the desktop's Java bridge starts with (internal to the bridge).
#include <memory>
#include <vector>

#include "platform/device/JavaClass.h"

namespace engine {

// The player class with its current activity (application context, vibrator service) and
// the Vesper info class "vesper.social.Social", whose info objects report this machine.
std::vector<std::shared_ptr<JavaClass>> DesktopJavaClasses();

}  // namespace engine
