#pragma once
// `dropstep-edit serve DIR [--port P]`: a static file server on 127.0.0.1, so the game can
// be run against a configuration of one's own (any static web host serves it in production).
#include <ostream>

#include "apps/dropstep-edit/EditOptions.h"

// Serves until the process is stopped; returns 1 when the folder or the port is unusable.
int ServeFolder(const EditOptions& options, std::ostream& out);
