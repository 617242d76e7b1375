/*
 * Draws a picture with OpenGL: all quads go into one buffer, then the world's batches are drawn,
 * then the interface's over them. Where effects are on, a stage is drawn into a texture first, and
 * the effects carry it on to the next surface. The window and a bitmap take the same path and
 * differ only in the framebuffer at its end. Blending and the scissor test are on only while they
 * are needed, so that the effect passes simply overwrite their surface.
 */
#include "engine/backends/gl_effects.h"
#include "engine/backends/gl_shaders.h"
#include "engine/backends/renderer.h"

namespace bw {
namespace {

constexpr std::array<GLuint, 6> kQuadCorners{0, 1, 2, 0, 2, 3};

// OpenGL takes offsets into a buffer as pointers.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Sends all the quads of a picture in one buffer, and draws its batches with one shader.
class GlRenderer : public Renderer {
 public:
  GlRenderer() {
    glGenVertexArrays(1, &_layout);
    glBindVertexArray(_layout);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    // The vertex array remembers the index buffer by this binding, and the vertex buffer through
    // the attribute pointers below, so both are bound first.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
    // GL_TRUE scales the bytes to 0 to 1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
    glBindVertexArray(0);
    // Colours count as premultiplied: an alpha of 0.5 keeps half of what lies below and adds the
    // colour unscaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
  }

  ~GlRenderer() override {
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
    glDeleteVertexArrays(1, &_layout);
  }

  int MaxTextureSide() const override {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
  }

  TextureId CreateTexture(Pixels size) override { return gl::MakeTexture(size); }

  void Upload(TextureId texture, Pixels corner, const Bitmap& bitmap) override {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.pixels.data());
  }

  void DestroyTexture(TextureId texture) override { glDeleteTextures(1, &texture); }

  void DrawToWindow(const Picture& picture) override { Draw(picture, 0); }

  std::optional<Bitmap> DrawToBitmap(const Picture& picture) override {
    const Pixels size = picture.viewport.window;
    Draw(picture, _capture.Sized(size).framebuffer);
    Bitmap bitmap(size.x, size.y);
    // Whichever way Draw takes, its last pass binds the output's framebuffer, so this reads the
    // capture.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL gives the bottom row first, so the rows trade places: of 5, 0 swaps with 4 and 1 with
    // 3, and 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
      std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
    }
    return bitmap;
  }

 private:
  // Each group of effects needs what lies under it in a texture; without any, all goes straight to the
  // output.
  void Draw(const Picture& picture, GLuint framebuffer) {
    const Viewport& viewport = picture.viewport;
    const bool changeWhole = gl::Effects::ChangeWhole(picture.effects);
    const bool changeWorld = gl::Effects::ChangeWorld(picture.effects);
    const gl::Surface output{framebuffer, viewport.origin, viewport.size};
    const gl::Surface whole = changeWhole ? _whole.Sized(viewport.size) : output;
    const gl::Surface world = changeWorld ? _world.Sized(viewport.size) : whole;

    SendQuads(picture.quads);
    if (viewport.size != viewport.window) Clear({framebuffer, {0, 0}, viewport.window}, kBlack);
    // A separate whole needs no clearing, as ApplyToWorld covers each of its pixels.
    Clear(world, picture.background);
    DrawBatches(picture.world, world);
    if (changeWorld) _effects.ApplyToWorld(picture.effects, _world.Texture(), whole);
    DrawBatches(picture.interface, whole);
    if (changeWhole) _effects.ApplyToWhole(picture, _whole.Texture(), output);
  }

  void SendQuads(std::span<const Quad> quads) {
    // This brings back the index buffer but not the vertex buffer, which is still bound from the
    // constructor.
    glBindVertexArray(_layout);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    if (quads.size() <= _indexedQuads) return;
    // Indices are the same for every picture, so they are rebuilt only when quads outnumber them.
    // Doubling makes that rare: 100 quads make room for 200. Quad 2 gets 8, 9, 10, 8, 10, 11.
    _indexedQuads = 2 * quads.size();
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < _indexedQuads; ++quad) {
      for (const GLuint corner : kQuadCorners) indices.push_back(quad * 4 + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()),
                 indices.data(), GL_STATIC_DRAW);
  }

  static void Clear(const gl::Surface& surface, Color color) {
    surface.Bind();
    // glClear ignores the viewport, and without the scissor it would wipe the whole framebuffer.
    glEnable(GL_SCISSOR_TEST);
    glScissor(surface.origin.x, surface.origin.y, surface.size.x, surface.size.y);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }

  void DrawBatches(std::span<const Batch> batches, const gl::Surface& surface) const {
    surface.Bind();
    _program.Use();
    _program.Set("pictureSize", Vec2(surface.size));
    glBindVertexArray(_layout);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    for (const Batch& batch : batches) {
      // Clips count from the surface's corner but the scissor from the framebuffer's: with an
      // origin of 0, 60, a clip at 10, 20 starts at 10, 80.
      const Pixels corner = surface.origin + Pixels(batch.clip.min);
      const Pixels size(batch.clip.Size());
      glScissor(corner.x, corner.y, size.x, size.y);
      glBindTexture(GL_TEXTURE_2D, batch.texture);
      // A quad has 6 indices of 4 bytes, so a batch that begins at quad 10 begins at byte 240.
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * kQuadCorners.size()),
                     GL_UNSIGNED_INT, Offset(batch.firstQuad * sizeof kQuadCorners));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
  }

  // Compiled before the constructor's body runs, so an OpenGL context must be current by then.
  gl::Program _program{gl::kQuadVertex, gl::kQuadFragment};
  gl::Effects _effects;
  gl::Target _world;
  gl::Target _whole;
  gl::Target _capture;
  GLuint _layout = 0;
  GLuint _vertices = 0;
  GLuint _indices = 0;
  std::size_t _indexedQuads = 0;
};

}  // namespace

std::unique_ptr<Renderer> MakeGlRenderer() { return std::make_unique<GlRenderer>(); }

}  // namespace bw
