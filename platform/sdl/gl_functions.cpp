/*
 * Fills a table of OpenGL function pointers by asking SDL for each entry point by name.
 * LoadGlFunctions runs one Find per slot in three groups: basic state, texture and drawing calls,
 * then shaders and programs, then framebuffers. The first name that cannot be found ends the
 * search, so a table is complete when the result is true.
 */
#include "platform/sdl/gl_functions.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace dusk {
namespace {

// Framebuffer objects are core from OpenGL 3.0 and an extension (with an EXT suffix) before.
template <typename Function>
bool Find(Function& slot, const char* name, bool mayBeExtension = false) {
  // SDL looks names up in the OpenGL library it has loaded, so a window's context has to be made
  // before this runs.
  void* address = SDL_GL_GetProcAddress(name);
  if (!address && mayBeExtension) address = SDL_GL_GetProcAddress((std::string(name) + "EXT").c_str());
  if (!address) {
    // Prints the plain name even when the EXT spelling was tried too. The slot keeps whatever it
    // held before.
    std::fprintf(stderr, "OpenGL: %s is missing\n", name);
    return false;
  }
  slot = reinterpret_cast<Function>(address);
  return true;
}

}  // namespace

bool LoadGlFunctions(GlFunctions& gl) {
  // The && chain stops at the first failure, so one missing function gives one line on stderr, and
  // the slots after it are not touched. If glFlush is missing, for example, ok is false and both
  // groups below are skipped.
  bool ok = Find(gl.GetString, "glGetString") && Find(gl.GetError, "glGetError") &&
            Find(gl.Viewport, "glViewport") &&
            Find(gl.ClearColor, "glClearColor") && Find(gl.Clear, "glClear") &&
            Find(gl.Enable, "glEnable") && Find(gl.Disable, "glDisable") &&
            Find(gl.BlendFuncSeparate, "glBlendFuncSeparate") &&
            Find(gl.GenTextures, "glGenTextures") && Find(gl.DeleteTextures, "glDeleteTextures") &&
            Find(gl.BindTexture, "glBindTexture") && Find(gl.TexParameteri, "glTexParameteri") &&
            Find(gl.TexImage2D, "glTexImage2D") && Find(gl.PixelStorei, "glPixelStorei") &&
            Find(gl.ReadPixels, "glReadPixels") && Find(gl.DrawElements, "glDrawElements") &&
            Find(gl.Flush, "glFlush");
  ok = ok && Find(gl.CreateShader, "glCreateShader") &&
       Find(gl.ShaderSource, "glShaderSource") && Find(gl.CompileShader, "glCompileShader") &&
       Find(gl.GetShaderiv, "glGetShaderiv") && Find(gl.GetShaderInfoLog, "glGetShaderInfoLog") &&
       Find(gl.DeleteShader, "glDeleteShader") && Find(gl.CreateProgram, "glCreateProgram") &&
       Find(gl.AttachShader, "glAttachShader") &&
       Find(gl.BindAttribLocation, "glBindAttribLocation") &&
       Find(gl.LinkProgram, "glLinkProgram") && Find(gl.GetProgramiv, "glGetProgramiv") &&
       Find(gl.DeleteProgram, "glDeleteProgram") && Find(gl.UseProgram, "glUseProgram") &&
       Find(gl.GetUniformLocation, "glGetUniformLocation") && Find(gl.Uniform1i, "glUniform1i") &&
       Find(gl.Uniform4f, "glUniform4f") &&
       Find(gl.EnableVertexAttribArray, "glEnableVertexAttribArray") &&
       Find(gl.VertexAttribPointer, "glVertexAttribPointer");
  // With true as the last argument, a driver without glGenFramebuffers is asked for
  // glGenFramebuffersEXT, and the address goes into the same slot, so callers use one name for
  // either kind.
  ok = ok && Find(gl.GenFramebuffers, "glGenFramebuffers", true) &&
       Find(gl.DeleteFramebuffers, "glDeleteFramebuffers", true) &&
       Find(gl.BindFramebuffer, "glBindFramebuffer", true) &&
       Find(gl.FramebufferTexture2D, "glFramebufferTexture2D", true) &&
       Find(gl.CheckFramebufferStatus, "glCheckFramebufferStatus", true);
  return ok;
}

}  // namespace dusk
