#pragma once

#include <unordered_map>

#include "engine/render/picture.h"
#include "engine/render/shelf_packer.h"
#include "engine/render/sprite.h"
#include "engine/text/typeface.h"

namespace bw {

class Renderer;

// A part of a texture. `uv.min` is its top left corner.
struct TextureRegion {
  TextureId texture = 0;
  Rect uv;
};

// Keeps what is being shown on the graphics card. Sprites, at the level that suits their size on the screen,
// and glyphs share one atlas, so a frame takes few draw calls and no memory goes to art that nobody sees. A
// full atlas is simply emptied. Only large pictures get a texture each, for as long as they are shown.
class TextureCache {
 public:
  struct Glyph {
    TextureRegion region;
    Rect box;  // in pixels from the pen
  };

  explicit TextureCache(Renderer& renderer);
  TextureCache(const TextureCache&) = delete;
  ~TextureCache();

  const TextureRegion& White() const { return _white; }
  const TextureRegion& Get(const Sprite& sprite, int level);
  const Glyph& Get(const GlyphKey& key);

  void BeginFrame(bool resized);
  // When the atlas ran full in this frame, empties it and returns true: the frame must be painted again.
  bool RecoverFromOverflow();

 private:
  struct Slot {
    TextureRegion region;
    std::int64_t lastShown = 0;
  };

  void ResetAtlas(int side);
  TextureRegion AddToAtlas(const Bitmap& bitmap);
  void Load(std::size_t slot, const Sprite& sprite, int level);

  Renderer& _renderer;
  TextureId _atlas = 0;
  ShelfPacker _packer{0};
  TextureRegion _white;
  std::vector<Slot> _slots;  // by sprite and level
  std::vector<std::size_t> _largeSlots;
  std::unordered_map<std::uint64_t, Glyph> _glyphs;
  std::int64_t _frame = 0;
  std::optional<std::int64_t> _lastOverflow;
  std::optional<std::int64_t> _lastResize;
  bool _overflowed = false;
};

}  // namespace bw
