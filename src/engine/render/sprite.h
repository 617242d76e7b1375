#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/sprite_pack.h"

namespace bw {

class Data;
struct Bitmap;

// Distances inwards from the four edges of a box.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  static constexpr Insets Sides(float horizontal, float vertical) {
    return {horizontal, vertical, horizontal, vertical};
  }
};

// This many units of a drawing make one unit of the world.
inline constexpr float kArtUnitsPerWorldUnit = 256;

// A baked drawing. Sprites live as long as the program: they are passed as `const Sprite*`, null for none.
struct Sprite {
  std::string name;  // "places/farm"
  Vec2 size{0};      // of the drawing's whole box, in its own units
  Insets border;     // the part that does not stretch; all 0 unless it is a nine-slice

  // The name without its folders: "farm".
  std::string_view BaseName() const;

  // For the engine: the coarsest level that is sharp when the box is so many pixels wide, and its pixels.
  int LevelFor(float boxPixels) const;
  Bitmap LoadPixels(int level) const;

  int index = 0;  // in the catalogue
  const std::filesystem::path* file = nullptr;
  std::vector<pack::Level> levels;
};

// The catalogue of sprites. A sprite's pixels are loaded when it is first drawn.
class Sprites {
 public:
  // Throws when there is no such sprite.
  static const Sprite* Get(std::string_view name);
  static const Sprite* Find(std::string_view name);
  // The sprites in and below a folder ("" for all), ordered by name.
  static std::vector<const Sprite*> InFolder(std::string_view folder);
};

// Lets data files name sprites: data.Get<const Sprite*>("Icon").
void ReadValue(const Data& data, const Sprite*& sprite);

}  // namespace bw
