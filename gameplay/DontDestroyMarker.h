#pragma once
// Placed by the author: the first marker to come alive keeps its scene object across
// scene loads; every later one removes its own scene object.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "platform/core/Component.h"

class DontDestroyMarker : public engine::Component {
    DROPSTEP_OBJECT(DontDestroyMarker)
public:
    static engine::Ref<DontDestroyMarker> Instance() { return instance_; }
    void OnCreate() override;

private:
    static inline engine::Ref<DontDestroyMarker> instance_;
};
