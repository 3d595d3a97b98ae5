#include "gameplay/DontDestroyMarker.h"

#include "platform/core/Objects.h"
#include "platform/reflect/Registration.h"

DROPSTEP_REFLECT_CLASS(DontDestroyMarker, "DontDestroyMarker", engine::Component) {}

void DontDestroyMarker::Awake() {
    if (instance_) {
        engine::Destroy(Owner());
        return;
    }
    instance_ = engine::Ref<DontDestroyMarker>(this);
    engine::DontDestroyOnLoad(Owner());
}
