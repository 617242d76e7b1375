/*
 * Renders an SVG into pixels and derives the smaller and trimmed bitmaps that a sprite is stored
 * as. FromSvg() makes the first bitmap; the other methods leave theirs unchanged and return a new
 * one or an area. The colors stay premultiplied throughout, so Halved() can blend the channels
 * alike without transparent pixels tinting the edges.
 */
#include "bitmap.h"

#include <algorithm>
#include <stdexcept>

#include <librsvg/rsvg.h>

namespace bw::bake {

Bitmap Bitmap::FromSvg(const std::string& svg, int width, int height) {
  Bitmap bitmap(width, height);
  GError* error = nullptr;
  if (RsvgHandle* handle =
          rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
    // Cairo draws straight into the bitmap's own pixels, four bytes each with no gap between rows,
    // so the surface must be gone before the bitmap is.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        bitmap._pixels.front().data(), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    rsvg_handle_render_document(handle, context, &viewport, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
  }
  // Set by either a failed load or a failed rendering; the message is copied because freeing the
  // error frees it too.
  if (error) {
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
  }
  for (Pixel& pixel : bitmap._pixels) std::swap(pixel[0], pixel[2]);  // Cairo writes blue first.
  return bitmap;
}

Bitmap Bitmap::Halved() const {
  Bitmap half((_width + 1) / 2, (_height + 1) / 2);
  // The first of the two source pixels around the middle of a pixel, and the share of the second.
  const auto source = [](int index, int from, int to) {
    // From 8 pixels to 4, pixel 0 has its middle at 0.5 and takes half of pixels 0 and 1. From 5
    // to 3, pixel 1 lands on 2.0 and takes pixel 2 alone.
    const float middle =
        (static_cast<float>(index) + 0.5F) * static_cast<float>(from) / static_cast<float>(to) - 0.5F;
    const int first = static_cast<int>(middle);
    return std::pair(first, static_cast<int>((middle - static_cast<float>(first)) * 256));
  };
  for (int y = 0; y < half._height; ++y) {
    const auto [top, down] = source(y, _height, half._height);
    // A side of one pixel has no second one, so the first is used twice.
    const int bottom = std::min(top + 1, _height - 1);
    for (int x = 0; x < half._width; ++x) {
      const auto [left, across] = source(x, _width, half._width);
      const int right = std::min(left + 1, _width - 1);
      for (int channel = 0; channel < 4; ++channel) {
        const int upper = At(left, top)[channel] * (256 - across) + At(right, top)[channel] * across;
        const int lower = At(left, bottom)[channel] * (256 - across) + At(right, bottom)[channel] * across;
        // The weights add up to 256 * 256, which the shift divides out; 0x8000 is half of that and
        // rounds to nearest.
        half.At(x, y)[channel] = (upper * (256 - down) + lower * down + 0x8000) >> 16;
      }
    }
  }
  return half;
}

Bitmap::Area Bitmap::VisibleArea() const {
  int left = _width, top = _height, right = 0, bottom = 0;
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      if (At(x, y)[3] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  // Nothing is visible. One pixel is kept, so that Cut() never gets an empty area.
  if (right == 0) return {0, 0, 1, 1};
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  return {left, top, std::min(right + 1, _width) - left, std::min(bottom + 1, _height) - top};
}

Bitmap Bitmap::Cut(Area area, int rim, bool wrap) const {
  const auto inside = [wrap](int index, int size) {
    // Wrapping adds the size once, so it holds for a rim no wider than the bitmap: with size 8, -1
    // becomes 7 and 8 becomes 0.
    return wrap ? (index + size) % size : std::clamp(index, 0, size - 1);
  };
  Bitmap part(area.width + 2 * rim, area.height + 2 * rim);
  for (int y = 0; y < part._height; ++y) {
    const int row = inside(area.y + y - rim, _height);
    for (int x = 0; x < part._width; ++x) part.At(x, y) = At(inside(area.x + x - rim, _width), row);
  }
  return part;
}

}  // namespace bw::bake
