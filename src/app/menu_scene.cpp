/*
 * Builds the title screen: a picture that fills the height of the view, clouds, a foreground,
 * music and the menu's canvas. The main menu is handed the music and the clouds, so both are made
 * before it.
 */
#include "app/app.h"
#include "core/audio/music_manager.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "menus/main_menu.h"
#include "menus/quit_script.h"
#include "ui_kit/message_box.h"
#include "ui_kit/screen_fader.h"
#include "ui_kit/toaster.h"
#include "ui_kit/tooltip.h"

namespace bw {

void BuildMenuScene(SceneObject& root) {
  constexpr float kCameraSize = 3.6F;
  root.AddChild("Main Camera").Add<Camera>(kCameraSize);

  const Sprite* picture = Sprites::Get("title/picture");
  SceneObject& backdrop = root.AddChild("Backdrop");
  backdrop.Add<SpriteRenderer>(picture, 0, SortingLayer::Ground);
  // The view is twice the camera size high, 7.2 world units. If 100 art units made one world unit,
  // a picture 1440 high would get the scale 7.2 * 100 / 1440 = 0.5.
  backdrop.SetScale(2 * kCameraSize * kArtUnitsPerWorldUnit / picture->size.y);
  auto& clouds = root.AddChild("MenuCloudParticles").Add<ParticleSystem>("MenuCloudParticles");
  // The apple tree and the family stand in front of the clouds. Their drawing is the left edge of the
  // picture.
  const Sprite* foreground = Sprites::Get("title/foreground");
  SceneObject& tree = backdrop.AddChild("Foreground");
  tree.Add<SpriteRenderer>(foreground, 0, SortingLayer::Top);
  // Lines up the left edges of two centred sprites. With a picture 1000 wide and a foreground 400
  // wide the shift is -300, so the foreground runs from -500 to -100. As a child of the backdrop
  // it shares its scale, which is why none appears here.
  tree.SetLocalPosition({(foreground->size.x - picture->size.x) / 2 / kArtUnitsPerWorldUnit, 0});

  auto& music = root.AddChild("Music").Add<MusicManager>();
  root.Add<QuitScript>();

  auto& canvas = root.AddChild("MenuCanvas").Add<Canvas>();
  canvas.Add<MainMenu>("MainMenu", music, clouds);
  canvas.Add<Toaster>("Toaster", /*fromBelow=*/true);
  canvas.Add<MessageBox>("MessageBox");
  canvas.Add<TooltipWindow>("TooltipWindow");
  // Added last, so a fade covers the message box and the tooltip too, unlike in the game scene.
  canvas.Add<ScreenFader>("ScreenFader");
}

}  // namespace bw
