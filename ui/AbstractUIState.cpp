/*
 * Sends every state entry through Init, where isInit lets only the first one set up.
 */
#include "ui/AbstractUIState.h"

#include "platform/reflect/Registration.h"

DROPSTEP_REFLECT_CLASS(AbstractUIState, "AbstractUIState", engine::AnimationStateHook) {}

void AbstractUIState::Init(engine::AnimationController& controller, const engine::AnimatorStateInfo&, int) {
    if (isInit) return;
    AnimController = engine::Ref<engine::AnimationController>(&controller);
    // The animator is stored first, so InitState can use it.
    InitState();
    // Set last: if InitState throws, the next entry tries again.
    isInit = true;
}

void AbstractUIState::OnStateEnter(engine::AnimationController& animator, const engine::AnimatorStateInfo& state,
                                   int layerIndex) {
    Init(animator, state, layerIndex);
    OnEnter();
}

void AbstractUIState::OnStateExit(engine::AnimationController&, const engine::AnimatorStateInfo&, int) { OnExit(); }
