/*
 * Registers WindowUIState under its AbstractUIState base, adding no fields or methods.
 */
#include "ui/WindowUIState.h"

#include "platform/reflect/Registration.h"

DROPSTEP_REFLECT_CLASS(WindowUIState, "WindowUIState", AbstractUIState) {}
