#pragma once
// Components that run one callable set by code: at the first frame, every frame (or only
// once), or once at removal. DisableOnStart deactivates its object at its first frame.
#include <functional>

#include "platform/core/Component.h"

namespace Tether::Utilities {

class DisableOnStart : public engine::Component {
    DROPSTEP_OBJECT(DisableOnStart)
public:
    void OnFirstFrame() override { Owner().Deactivate(); }
};

// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
class SingleActionOnStart : public engine::Component {
    DROPSTEP_OBJECT(SingleActionOnStart)
public:
    void OnFirstFrame() override {
        if (OnStartAction) OnStartAction();
    }

    std::function<void()> OnStartAction;
};

// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
class SingleActionOnUpdate : public engine::Component {
    DROPSTEP_OBJECT(SingleActionOnUpdate)
public:
    void OnFrame() override {
        if (!OnUpdateAction) return;
        OnUpdateAction();
        if (OnlyOnce) OnUpdateAction = nullptr;
    }

    std::function<void()> OnUpdateAction;
    bool OnlyOnce = false;
};

// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
class SingleActionOnRemoval : public engine::Component {
    DROPSTEP_OBJECT(SingleActionOnRemoval)
public:
    void OnRemove() override {
        if (!OnRemovalAction || m_actionCalled) return;
        m_actionCalled = true;
        OnRemovalAction();
    }

    std::function<void()> OnRemovalAction;

private:
    bool m_actionCalled = false;
};

}  // namespace Tether::Utilities
