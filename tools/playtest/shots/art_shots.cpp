/*
 * Draws the sprites on numbered sheets, one picture for each page of up to 72. A sheet is
 * destroyed after its picture, so that the next does not lie over it.
 */
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "playtest/shots/studio.h"
#include "ui_kit/theme.h"

namespace bw {
namespace {

constexpr int kColumns = 12;
// Twelve columns of 106 and six rows of 120 take up 1272 by 720.
constexpr std::size_t kSpritesPerSheet = 72;

// Contact sheets of every sprite, in the order of their names.
const ShotSeries kArt("art", [](Studio& studio) {
  const auto sprites = Sprites::InFolder("");
  for (std::size_t first = 0; first < sprites.size(); first += kSpritesPerSheet) {
    auto& sheet = Scene::Find<Canvas>()->Add<ColorBox>("Sheet", Color::Hex(0xa9c98a), Overlay(),
                                                       InGrid(kColumns, 0, {}, Anchor::TopLeft));
    for (std::size_t i = first; i < std::min(first + kSpritesPerSheet, sprites.size()); ++i) {
      Widget& cell = kit::Column(sheet, Sized(106, 120), 0);
      cell.Add<Image>("Sprite", sprites[i], Sized(100, 96));
      kit::Label(cell, "", kit::Body(10), Fill()).SetText(sprites[i]->name);
    }
    // Pages count from 01: the sprite at index 72 begins page 02.
    studio.Shoot(fmt::format("{:02}", first / kSpritesPerSheet + 1));
    sheet.Object().Destroy();
  }
});

}  // namespace
}  // namespace bw
