#pragma once
// Compiling and linking GL shader programs. A program that fails to build throws a runtime
// error carrying the driver's log, naming the program.
#include <epoxy/gl.h>

namespace engine::draw {

GLuint BuildProgram(const char* name, const char* vertexSource, const char* fragmentSource);

}  // namespace engine::draw
