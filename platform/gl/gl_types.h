#pragma once
// OpenGL's types and constants: the desktop's headers through SDL, OpenGL ES 2's in the
// browser. The few desktop constants ES 2 lacks are named here so one device compiles on both.

#ifdef __EMSCRIPTEN__
#include <GLES2/gl2.h>
#ifndef APIENTRY
#define APIENTRY GL_APIENTRY
#endif
#else
#include <SDL_opengl.h>
#endif

#ifndef GL_BGRA
#define GL_BGRA 0x80E1
#endif
