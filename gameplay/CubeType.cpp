/*
 * Registers the four cube kinds with reflection, each under its own text name.
 */
#include "gameplay/CubeType.h"

#include "platform/reflect/Registration.h"

DROPSTEP_REFLECT_ENUM(
    CubeType, "CubeType",
    {{"simple", CubeType::simple}, {"jump", CubeType::jump}, {"victory", CubeType::victory}, {"bomb", CubeType::bomb}});
