#pragma once
// `dropstep-edit validate`: every level of the level list is checked and reported.
#include <ostream>

#include "apps/dropstep-edit/EditOptions.h"

// Returns the exit code: 0 when every level can be won, 1 otherwise.
int ValidateLevels(const EditOptions& options, std::ostream& out);
