#pragma once
// The OpenGL entry points the drawing device uses, looked up through the surface once a
// context is current (OpenGL 2.1 with framebuffer objects, core or as an extension; or
// OpenGL ES 2, which also needs the buffer-object calls).

#include "platform/gl/gl_surface.h"
#include "platform/gl/gl_types.h"

namespace dusk {

struct GlFunctions {
  const GLubyte*(APIENTRY* GetString)(GLenum);
  GLenum(APIENTRY* GetError)();
  void(APIENTRY* Viewport)(GLint, GLint, GLsizei, GLsizei);
  void(APIENTRY* ClearColor)(GLfloat, GLfloat, GLfloat, GLfloat);
  void(APIENTRY* Clear)(GLbitfield);
  void(APIENTRY* Enable)(GLenum);
  void(APIENTRY* Disable)(GLenum);
  void(APIENTRY* BlendFuncSeparate)(GLenum, GLenum, GLenum, GLenum);
  void(APIENTRY* GenTextures)(GLsizei, GLuint*);
  void(APIENTRY* DeleteTextures)(GLsizei, const GLuint*);
  void(APIENTRY* BindTexture)(GLenum, GLuint);
  void(APIENTRY* TexParameteri)(GLenum, GLenum, GLint);
  void(APIENTRY* TexImage2D)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum,
                             const void*);
  void(APIENTRY* PixelStorei)(GLenum, GLint);
  void(APIENTRY* ReadPixels)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);
  void(APIENTRY* DrawElements)(GLenum, GLsizei, GLenum, const void*);
  void(APIENTRY* Flush)();
  GLuint(APIENTRY* CreateShader)(GLenum);
  void(APIENTRY* ShaderSource)(GLuint, GLsizei, const GLchar* const*, const GLint*);
  void(APIENTRY* CompileShader)(GLuint);
  void(APIENTRY* GetShaderiv)(GLuint, GLenum, GLint*);
  void(APIENTRY* GetShaderInfoLog)(GLuint, GLsizei, GLsizei*, GLchar*);
  void(APIENTRY* DeleteShader)(GLuint);
  GLuint(APIENTRY* CreateProgram)();
  void(APIENTRY* AttachShader)(GLuint, GLuint);
  void(APIENTRY* BindAttribLocation)(GLuint, GLuint, const GLchar*);
  void(APIENTRY* LinkProgram)(GLuint);
  void(APIENTRY* GetProgramiv)(GLuint, GLenum, GLint*);
  void(APIENTRY* DeleteProgram)(GLuint);
  void(APIENTRY* UseProgram)(GLuint);
  GLint(APIENTRY* GetUniformLocation)(GLuint, const GLchar*);
  void(APIENTRY* Uniform1i)(GLint, GLint);
  void(APIENTRY* Uniform4f)(GLint, GLfloat, GLfloat, GLfloat, GLfloat);
  void(APIENTRY* EnableVertexAttribArray)(GLuint);
  void(APIENTRY* VertexAttribPointer)(GLuint, GLint, GLenum, GLboolean, GLsizei, const void*);
  void(APIENTRY* GenFramebuffers)(GLsizei, GLuint*);
  void(APIENTRY* DeleteFramebuffers)(GLsizei, const GLuint*);
  void(APIENTRY* BindFramebuffer)(GLenum, GLuint);
  void(APIENTRY* FramebufferTexture2D)(GLenum, GLenum, GLenum, GLuint, GLint);
  GLenum(APIENTRY* CheckFramebufferStatus)(GLenum);
  // OpenGL ES 2 only: vertices and indices go through buffer objects.
  void(APIENTRY* GenBuffers)(GLsizei, GLuint*);
  void(APIENTRY* DeleteBuffers)(GLsizei, const GLuint*);
  void(APIENTRY* BindBuffer)(GLenum, GLuint);
  void(APIENTRY* BufferData)(GLenum, GLsizeiptr, const void*, GLenum);
};

// Fills `gl` from the surface's current context; false (with the missing name on stderr) when
// the driver lacks one of them.
bool LoadGlFunctions(GlSurface& surface, GlFunctions& gl);

}  // namespace dusk
