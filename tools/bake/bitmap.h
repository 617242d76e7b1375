#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace bw::bake {

// Premultiplied RGBA pixels, in rows from the top.
class Bitmap {
 public:
  using Pixel = std::array<std::uint8_t, 4>;

  struct Area {
    int x = 0, y = 0, width = 0, height = 0;
  };

  static Bitmap FromSvg(const std::string& svg, int width, int height);

  int Width() const { return _width; }
  int Height() const { return _height; }
  const std::vector<Pixel>& Pixels() const { return _pixels; }

  // Half as wide and high, rounded up.
  Bitmap Halved() const;
  // What is not transparent, and one pixel more, into which its edge can fade.
  Area VisibleArea() const;
  // A part with a rim around it. Beyond the bitmap the rim repeats the edge, which lets tiles meet without a
  // seam, or, if `wrap`, the opposite edge.
  Bitmap Cut(Area area, int rim, bool wrap) const;

 private:
  Bitmap(int width, int height)
      : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height) {}

  Pixel& At(int x, int y) { return _pixels[y * _width + x]; }
  const Pixel& At(int x, int y) const { return _pixels[y * _width + x]; }

  int _width;
  int _height;
  std::vector<Pixel> _pixels;
};

}  // namespace bw::bake
