/*
 * Keeps the first marker's scene object alive across loads and removes the scene object of a
 * marker created while that one still exists.
 */
#include "gameplay/DontDestroyMarker.h"

#include "platform/core/Objects.h"
#include "platform/reflect/Registration.h"

DROPSTEP_REFLECT_CLASS(DontDestroyMarker, "DontDestroyMarker", engine::Component) {}

void DontDestroyMarker::OnCreate() {
    if (instance_) {
        engine::Remove(Owner());
        return;
    }
    instance_ = engine::Ref<DontDestroyMarker>(this);
    engine::KeepAlive(Owner());
}
