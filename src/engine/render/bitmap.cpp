#include "engine/render/bitmap.h"

#include <stb_image_write.h>

namespace bw {

bool Bitmap::WritePng(const std::filesystem::path& file) const {
  std::error_code ignored;  // The write then fails too.
  std::filesystem::create_directories(file.parent_path(), ignored);
  stbi_write_force_png_filter =
      1;  // Trying every filter takes twice as long, and gains little on flat colours.
  return stbi_write_png(file.c_str(), width, height, 4, pixels.data(), 0) != 0;
}

}  // namespace bw
