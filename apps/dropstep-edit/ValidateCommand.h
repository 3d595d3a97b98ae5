#pragma once
// `dropstep-edit validate`: every level of the level list is checked and reported, each on
// its own: a level file that cannot be loaded fails that level only.
#include <ostream>

#include "apps/dropstep-edit/EditOptions.h"

// Returns the exit code: 0 when every level loads, can be won and has no coin out of reach
// (unless allowed), 1 otherwise.
int ValidateLevels(const EditOptions& options, std::ostream& out);
