/*
 * Makes the textures, programs and framebuffers that drawing needs. A Target joins a texture to a
 * framebuffer and hands out a Surface, whose Bind sends the drawing there. Much of this changes
 * OpenGL's current bindings, so the order of calls matters to the callers.
 */
#include "engine/backends/gl_objects.h"

namespace bw::gl {
namespace {

void AttachShader(GLuint program, GLenum kind, std::string_view body) {
  // The version line has to come first in a shader, so it is put in front here and the bodies go
  // without.
  const std::string source =
      fmt::format("#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n{}", body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // This only marks the shader: it lives on while it is attached to the program.
  glDeleteShader(shader);
}

}  // namespace

GLuint MakeTexture(Pixels size) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : _id(glCreateProgram()) {
  AttachShader(_id, GL_VERTEX_SHADER, vertexSource);
  AttachShader(_id, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(_id);
  GLint linked = GL_FALSE;
  glGetProgramiv(_id, GL_LINK_STATUS, &linked);
  // A shader that did not compile makes the link fail, so this one check catches both.
  if (linked == GL_TRUE) return;
  std::array<char, 256> log{};
  glGetProgramInfoLog(_id, log.size(), nullptr, log.data());
  throw std::runtime_error(fmt::format("the graphics driver refused a shader: {}", log.data()));
}

void Program::SetTexture(const char* name, int unit, GLuint texture) const {
  glUniform1i(Find(name), unit);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Unit 0 is made active again because other code binds textures without choosing a unit.
  glActiveTexture(GL_TEXTURE0);
}

void Surface::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(origin.x, origin.y, size.x, size.y);
}

Surface Target::Sized(Pixels size) {
  if (size == _surface.size) return _surface;
  Release();
  _surface.size = size;
  _texture = MakeTexture(size);
  glGenFramebuffers(1, &_surface.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _surface.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
  return _surface;
}

// OpenGL ignores the name 0, so a target that never got a size can be released too.
void Target::Release() {
  glDeleteFramebuffers(1, &_surface.framebuffer);
  glDeleteTextures(1, &_texture);
}

}  // namespace bw::gl
