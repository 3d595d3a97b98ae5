#pragma once
// `dropstep-edit create`: a new asset file holding one object of an asset type (an engine
// object that is neither a scene object nor a component) with its default settings.
#include <ostream>

#include "apps/dropstep-edit/EditOptions.h"

// Returns the exit code: 0 when the file was written. An existing file is never replaced.
int CreateAsset(const EditOptions& options, std::ostream& out);
