#pragma once

#include <filesystem>
#include <vector>

#include "engine/base/color.h"

namespace bw {

// Pixels in memory, in rows from the top, with their colours multiplied by their alpha.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;

  Bitmap() = default;
  Bitmap(int columns, int rows, Color32 fill = {0, 0, 0, 0})
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

  Color32& At(int x, int y) { return pixels[y * width + x]; }
  Color32 At(int x, int y) const { return pixels[y * width + x]; }

  // Makes the folder if need be. False when the file cannot be written.
  bool WritePng(const std::filesystem::path& file) const;
};

}  // namespace bw
