/*
 * Build walks the scene depth first, and Visit hands tint, transform and clip down from parent to
 * child. Paint points the shared painter at one graphic and records the quads it adds as an Item.
 * Assemble then sorts the items, not the quads, and copies the quads into world and interface
 * batches.
 */
#include "engine/render/draw_list.h"

#include "engine/base/time.h"
#include "engine/ui/canvas.h"

namespace bw {
namespace {

std::uint64_t RankOf(const Graphic& graphic) {
  // Subtracting the lowest int in 64 bits keeps negative orders below positive ones without
  // overflow: -1 becomes 2147483647 and 0 becomes 2147483648. The layer above these 32 bits
  // outweighs any order.
  const auto order =
      static_cast<std::uint64_t>(std::int64_t{graphic.SortingOrder()} - std::numeric_limits<int>::min());
  return static_cast<std::uint64_t>(graphic.GetSortingLayer()) << 32 | order;
}

}  // namespace

const Picture& DrawList::Build(const SceneObject& root, const Viewport& viewport) {
  Camera* camera = Camera::Main();
  // Compares with the last picture's size, so it must come before the viewport is overwritten.
  _textures.BeginFrame(/*resized=*/viewport.size != _picture.viewport.size);
  _picture.viewport = viewport;
  _picture.background = camera ? camera->Background() : kBlack;
  _picture.effects = camera ? camera->Effects() : ImageEffects();
  _picture.time = Time::UnscaledNow();

  _canvasToPixels = viewport.CanvasToPicture();
  _worldToPixels = _canvasToPixels;
  if (camera) {
    const Vec2 scale = kCanvasSize / camera->ViewSize();
    // With size 5 and the camera at x = 2, the scale is 72 and the shift -144, so a point at x = 2
    // lands in the middle.
    _worldToPixels = _canvasToPixels * Transform::Of(-camera->Object().Position() * scale, 0, scale);
  }
  _painter._pixelsPerCanvasUnit = viewport.PixelsPerCanvasUnit();

  // After an overflow the whole walk is repeated from empty lists, as quads already made carry
  // texture positions.
  do {
    _items.clear();
    _painter._quads.clear();
    Visit(root, {.clip = {{0, 0}, Vec2(viewport.size)}});
  } while (_textures.RecoverFromOverflow());
  Assemble();
  return _picture;
}

void DrawList::Visit(const SceneObject& object, const Context& parent) {
  Context context = parent;
  context.tint = parent.tint * object.Tint();
  // A fully transparent tint hides the whole subtree; a graphic's own colour affects only itself.
  if (context.tint.a <= 0) return;
  context.global = parent.global * object.LocalTransform();
  if (Graphic* graphic = object.GetGraphic()) Paint(*graphic, context);
  for (const auto& child : object.Children()) {
    if (child->ActiveSelf()) Visit(*child, context);
  }
}

void DrawList::Paint(Graphic& graphic, Context& context) {
  // The outermost canvas wins, even when disabled, and canvases nested in it are ignored.
  if (const auto* canvas = context.canvas ? nullptr : dynamic_cast<const Canvas*>(graphic.AsWidget())) {
    context.canvas = canvas;
    context.onScreen = canvas->GetSpace() == Canvas::Space::Screen;
  }
  _painter._toPixels = (context.onScreen ? _canvasToPixels : _worldToPixels) * context.global;

  if (graphic.Enabled() && graphic.Alpha() > 0) {
    _painter._tint = context.tint * graphic.GetColor();
    _painter._clip = context.clip;
    const auto first = static_cast<int>(_painter._quads.size());
    graphic.Draw(_painter);
    if (const int count = static_cast<int>(_painter._quads.size()) - first; count > 0) {
      const std::uint64_t rank = context.onScreen ? 0 : RankOf(context.canvas ? *context.canvas : graphic);
      _items.push_back({rank, first, count, context.clip, context.onScreen});
    }
  }

  // Applies after drawing, so it cuts the descendants and not the graphic itself, even if that is
  // disabled. Clamping both corners to the inherited clip means it can only shrink.
  if (const std::optional<Rect> box = graphic.ClipRect()) {
    const Rect bounds = BoundsOf(_painter._toPixels, *box);
    context.clip = {context.clip.Clamp(glm::round(bounds.min)), context.clip.Clamp(glm::round(bounds.max))};
  }
}

void DrawList::Assemble() {
  // Quads were painted in the order of the tree, so their place breaks ties.
  std::ranges::sort(_items, [](const Item& a, const Item& b) {
    return std::tie(a.onScreen, a.rank, a.firstQuad) < std::tie(b.onScreen, b.rank, b.firstQuad);
  });

  _picture.quads.clear();
  _picture.world.clear();
  _picture.interface.clear();
  for (const Item& item : _items) {
    std::vector<Batch>& batches = item.onScreen ? _picture.interface : _picture.world;
    for (const auto& [quad, texture] : std::span(_painter._quads).subspan(item.firstQuad, item.quadCount)) {
      // Only neighbours join, since reaching further back would change the drawing order: textures
      // A, A, B, A give three batches.
      const bool joins = !batches.empty() && batches.back().texture == texture &&
                         batches.back().clip.min == item.clip.min && batches.back().clip.max == item.clip.max;
      if (!joins) batches.push_back({texture, item.clip, static_cast<int>(_picture.quads.size())});
      ++batches.back().quadCount;
      _picture.quads.push_back(quad);
    }
  }
}

}  // namespace bw
