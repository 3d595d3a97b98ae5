#pragma once
// Code on a state of a window's animator. It is initialised once, with the animator that
// runs it, the first time Init is called or its state is entered; then OnEnter runs at
// each entry and OnExit at each exit.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include "platform/reflect/Ref.h"
#include "platform/render/AnimationController.h"
#include "platform/render/AnimationStateHook.h"

class AbstractUIState : public engine::AnimationStateHook {
    DROPSTEP_OBJECT(AbstractUIState)
public:
    // The state information and layer index are not used.
    void Init(engine::AnimationController& controller, const engine::AnimatorStateInfo& state, int layerIndex);

    virtual void InitState() = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() {}

    void OnStateEnter(engine::AnimationController& animator, const engine::AnimatorStateInfo& state,
                      int layerIndex) override;
    void OnStateExit(engine::AnimationController& animator, const engine::AnimatorStateInfo& state,
                     int layerIndex) override;

protected:
    engine::Ref<engine::AnimationController> AnimController;
    bool isInit = false;
};
