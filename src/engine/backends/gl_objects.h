#pragma once

#include <string_view>

#include <GLES3/gl3.h>

#include "engine/render/viewport.h"

namespace bw::gl {

// An RGBA texture that is filtered smoothly and does not repeat. It is left bound.
GLuint MakeTexture(Pixels size);

// A linked pair of shaders. Throws when they do not compile.
class Program {
 public:
  Program(std::string_view vertexSource, std::string_view fragmentSource);
  Program(const Program&) = delete;
  ~Program() { glDeleteProgram(_id); }

  void Use() const { glUseProgram(_id); }
  // These need the program to be in use.
  void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
  void Set(const char* name, Vec2 value) const { glUniform2f(Find(name), value.x, value.y); }
  void Set(const char* name, Color value) const {
    glUniform4f(Find(name), value.r, value.g, value.b, value.a);
  }
  void SetTexture(const char* name, int unit, GLuint texture) const;

 private:
  GLint Find(const char* name) const { return glGetUniformLocation(_id, name); }

  GLuint _id;
};

// A box of a framebuffer, to draw into.
struct Surface {
  GLuint framebuffer = 0;
  Pixels origin{0};
  Pixels size{0};

  void Bind() const;
};

// A texture that can be drawn into. It takes no memory until it is first given a size.
class Target {
 public:
  Target() = default;
  Target(const Target&) = delete;
  ~Target() { Release(); }

  Surface Sized(Pixels size);
  GLuint Texture() const { return _texture; }

 private:
  void Release();

  Surface _surface;
  GLuint _texture = 0;
};

}  // namespace bw::gl
