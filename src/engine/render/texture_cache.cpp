/*
 * Loads sprites and glyphs into textures on demand and hands out their regions. BeginFrame opens a
 * frame, the two Get methods serve its painting, and RecoverFromOverflow then tells whether the
 * frame must be painted again. A region with texture 0 means not loaded, both for a new slot and
 * after the atlas ran full. ResetAtlas empties the atlas together with all records of what lay in
 * it, while large pictures keep their own textures.
 */
#include "engine/render/texture_cache.h"

#include <bit>

#include "engine/backends/renderer.h"

namespace bw {
namespace {

constexpr int kFirstAtlasSide = 2048;
constexpr int kLastAtlasSide = 8192;
// An atlas that fills twice within so many frames is too small for the screen.
constexpr int kCrowdedFrames = 30;
constexpr int kLargePictureFrames = 30;

TextureRegion RegionOf(TextureId texture, Pixels textureSize, Pixels corner, const Bitmap& bitmap) {
  const Pixels end = corner + Pixels(bitmap.width, bitmap.height);
  // The rim is left out of the region: a bitmap 64 wide at corner 0 covers pixels 1 to 63.
  return {texture,
          {Vec2(corner + pack::kRim) / Vec2(textureSize), Vec2(end - pack::kRim) / Vec2(textureSize)}};
}

}  // namespace

// The packer starts with side 0, so this reset sees a change of size and creates the atlas.
TextureCache::TextureCache(Renderer& renderer) : _renderer(renderer) { ResetAtlas(kFirstAtlasSide); }

TextureCache::~TextureCache() {
  for (const std::size_t slot : _largeSlots) _renderer.DestroyTexture(_slots[slot].region.texture);
  _renderer.DestroyTexture(_atlas);
}

const TextureRegion& TextureCache::Get(const Sprite& sprite, int level) {
  // Each sprite has room for 7 levels: level 2 of sprite 3 is slot 23. Growing the vector
  // invalidates the references returned earlier, so callers must not hold on to them.
  const std::size_t index = sprite.index * pack::kMaxLevels + level;
  if (index >= _slots.size()) _slots.resize(index + 1);
  Slot& slot = _slots[index];
  if (slot.region.texture == 0) Load(index, sprite, level);
  slot.lastShown = _frame;
  return slot.region;
}

const TextureCache::Glyph& TextureCache::Get(const GlyphKey& key) {
  const auto [found, isNew] = _glyphs.try_emplace(std::bit_cast<std::uint64_t>(key));
  if (isNew) {
    const GlyphImage image = Typeface::Rasterize(key);
    // If the atlas is full, the glyph is remembered with an empty region until ResetAtlas clears
    // the map.
    found->second = {AddToAtlas(image.bitmap), image.box};
  }
  return found->second;
}

void TextureCache::BeginFrame(bool resized) {
  ++_frame;
  if (resized) _lastResize = _frame;
  std::erase_if(_largeSlots, [this](std::size_t index) {
    Slot& slot = _slots[index];
    // A picture last shown in frame 100 goes in frame 130. Setting its texture to 0 makes a later
    // Get load it again.
    if (_frame - slot.lastShown < kLargePictureFrames) return false;
    _renderer.DestroyTexture(std::exchange(slot.region.texture, 0));
    return true;
  });
}

bool TextureCache::RecoverFromOverflow() {
  if (!_overflowed) return false;
  const int largest = std::min(kLastAtlasSide, _renderer.MaxTextureSide());
  // At the largest size a second overflow in one frame cannot be helped by another reset, and
  // returning true again could repaint forever.
  if (_lastOverflow == _frame && _packer.Side() >= largest) return false;  // Some of this frame stays out.
  const auto isRecent = [this](std::optional<std::int64_t> frame) {
    return frame && _frame - *frame < kCrowdedFrames;
  };
  // A window that is being dragged to a new size needs new letters in every frame, but no more room.
  const bool crowded = _lastOverflow == _frame || (isRecent(_lastOverflow) && !isRecent(_lastResize));
  _lastOverflow = _frame;
  ResetAtlas(crowded ? std::min(_packer.Side() * 2, largest) : _packer.Side());
  return true;
}

void TextureCache::ResetAtlas(int side) {
  // Slots are matched by the atlas's id, so this must come before a new texture replaces it.
  for (Slot& slot : _slots) {
    if (slot.region.texture == _atlas) slot = {};
  }
  _glyphs.clear();
  if (side != _packer.Side()) {
    _renderer.DestroyTexture(_atlas);
    _atlas = _renderer.CreateTexture(Pixels(side));
  }
  _packer = ShelfPacker(side);
  _overflowed = false;
  // The new packer knows nothing of the old contents, so the region that White returns must be
  // placed again, after the overflow flag is cleared.
  _white = AddToAtlas(Bitmap(4, 4, Color32{}));
}

TextureRegion TextureCache::AddToAtlas(const Bitmap& bitmap) {
  const std::optional<Pixels> corner = _packer.Place({bitmap.width, bitmap.height});
  if (!corner) {
    _overflowed = true;
    return {};
  }
  _renderer.Upload(_atlas, *corner, bitmap);
  return RegionOf(_atlas, Pixels(_packer.Side()), *corner, bitmap);
}

void TextureCache::Load(std::size_t slot, const Sprite& sprite, int level) {
  // Once the atlas is full, reading more pixels would be wasted work. The slot stays empty and is
  // tried again later.
  if (_overflowed) return;
  const Bitmap bitmap = sprite.LoadPixels(level);
  const Pixels size(bitmap.width, bitmap.height);
  const int side = _packer.Side();
  // In an atlas of 2048 the limit is 349525 pixels: 590 by 590 still goes in, 600 by 600 gets its
  // own texture.
  if (std::max(size.x, size.y) < side && size.x * size.y <= side * side / 12) {
    _slots[slot].region = AddToAtlas(bitmap);
    return;
  }
  const TextureId texture = _renderer.CreateTexture(size);
  _renderer.Upload(texture, {0, 0}, bitmap);
  _slots[slot].region = RegionOf(texture, size, {0, 0}, bitmap);
  _largeSlots.push_back(slot);
}

}  // namespace bw
