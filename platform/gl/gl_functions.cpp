/*
 * Fills the table of OpenGL entry points by asking the surface for each address by name. Each
 * lookup stores its result in the slot it was given, and the lookups are chained so that the first
 * failure ends the whole load. The context has to be current beforehand, which is why
 * GlRenderDevice::Create makes it first and releases it again when loading fails.
 */
#include "platform/gl/gl_functions.h"

#include <cstdio>
#include <string>

namespace dusk {
namespace {

// Framebuffer objects are core from OpenGL 3.0 and an extension (with an EXT suffix) before.
template <typename Function>
bool Find(GlSurface& surface, Function& slot, const char* name, bool mayBeExtension = false) {
  void* address = surface.FunctionAddress(name);
  // Second try under the older name, so glGenFramebuffers becomes glGenFramebuffersEXT; both share
  // one slot, and callers need not know which was found.
  if (!address && mayBeExtension)
    address = surface.FunctionAddress((std::string(name) + "EXT").c_str());
  if (!address) {
    std::fprintf(stderr, "OpenGL: %s is missing\n", name);
    return false;
  }
  // The type comes from the slot, so nothing checks that the name matches it: a wrong pairing
  // compiles and fails only when called. On failure the slot keeps its former value.
  slot = reinterpret_cast<Function>(address);
  return true;
}

}  // namespace

bool LoadGlFunctions(GlSurface& surface, GlFunctions& gl) {
  // && stops at the first missing name, so one name at most is reported and the later slots stay
  // unset; after false, the table is only partly filled.
  bool ok = Find(surface, gl.GetString, "glGetString") && Find(surface, gl.GetError, "glGetError") &&
            Find(surface, gl.Viewport, "glViewport") &&
            Find(surface, gl.ClearColor, "glClearColor") && Find(surface, gl.Clear, "glClear") &&
            Find(surface, gl.Enable, "glEnable") && Find(surface, gl.Disable, "glDisable") &&
            Find(surface, gl.BlendFuncSeparate, "glBlendFuncSeparate") &&
            Find(surface, gl.GenTextures, "glGenTextures") && Find(surface, gl.DeleteTextures, "glDeleteTextures") &&
            Find(surface, gl.BindTexture, "glBindTexture") && Find(surface, gl.TexParameteri, "glTexParameteri") &&
            Find(surface, gl.TexImage2D, "glTexImage2D") && Find(surface, gl.PixelStorei, "glPixelStorei") &&
            Find(surface, gl.ReadPixels, "glReadPixels") && Find(surface, gl.DrawElements, "glDrawElements") &&
            Find(surface, gl.Flush, "glFlush");
  ok = ok && Find(surface, gl.CreateShader, "glCreateShader") &&
       Find(surface, gl.ShaderSource, "glShaderSource") && Find(surface, gl.CompileShader, "glCompileShader") &&
       Find(surface, gl.GetShaderiv, "glGetShaderiv") && Find(surface, gl.GetShaderInfoLog, "glGetShaderInfoLog") &&
       Find(surface, gl.DeleteShader, "glDeleteShader") && Find(surface, gl.CreateProgram, "glCreateProgram") &&
       Find(surface, gl.AttachShader, "glAttachShader") &&
       Find(surface, gl.BindAttribLocation, "glBindAttribLocation") &&
       Find(surface, gl.LinkProgram, "glLinkProgram") && Find(surface, gl.GetProgramiv, "glGetProgramiv") &&
       Find(surface, gl.DeleteProgram, "glDeleteProgram") && Find(surface, gl.UseProgram, "glUseProgram") &&
       Find(surface, gl.GetUniformLocation, "glGetUniformLocation") && Find(surface, gl.Uniform1i, "glUniform1i") &&
       Find(surface, gl.Uniform4f, "glUniform4f") &&
       Find(surface, gl.EnableVertexAttribArray, "glEnableVertexAttribArray") &&
       Find(surface, gl.VertexAttribPointer, "glVertexAttribPointer");
  ok = ok && Find(surface, gl.GenFramebuffers, "glGenFramebuffers", true) &&
       Find(surface, gl.DeleteFramebuffers, "glDeleteFramebuffers", true) &&
       Find(surface, gl.BindFramebuffer, "glBindFramebuffer", true) &&
       Find(surface, gl.FramebufferTexture2D, "glFramebufferTexture2D", true) &&
       Find(surface, gl.CheckFramebufferStatus, "glCheckFramebufferStatus", true);
  // Desktop contexts skip these four, leaving their slots untouched: call them only under OpenGL
  // ES 2, as the drawing device does by creating buffers there alone.
  if (surface.Dialect() == GlDialect::kEs2)
    ok = ok && Find(surface, gl.GenBuffers, "glGenBuffers") && Find(surface, gl.DeleteBuffers, "glDeleteBuffers") &&
         Find(surface, gl.BindBuffer, "glBindBuffer") && Find(surface, gl.BufferData, "glBufferData");
  return ok;
}

}  // namespace dusk
