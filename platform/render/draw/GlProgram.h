#pragma once
// Compiling and linking GL shader programs (a program that fails to build throws a runtime
// error carrying the driver's log, naming the program), and making textures.
#include <epoxy/gl.h>

namespace engine::draw {

GLuint BuildProgram(const char* name, const char* vertexSource, const char* fragmentSource);

// A new texture, bound, sampled linearly and clamped at its edges.
GLuint MakeSmoothTexture();

}  // namespace engine::draw
