#pragma once
// The animation controller a window component needs beside it on its scene object: found
// there once and kept, or added when the object has none.
#include "platform/core/Component.h"
#include "platform/render/AnimationController.h"

namespace Ashgrove {

// Caches the controller of `owner`'s scene object in `cached` and returns it.
inline const engine::Ref<engine::AnimationController>& CompanionController(
    const engine::Component& owner, engine::Ref<engine::AnimationController>& cached) {
    if (!cached) cached = owner.Find<engine::AnimationController>();
    return cached;
}

// The required companion: added at creation when the object lacks one.
inline void RequireController(engine::Component& owner) {
    if (!owner.Find<engine::AnimationController>()) owner.Owner().Add<engine::AnimationController>();
}

}  // namespace Ashgrove
