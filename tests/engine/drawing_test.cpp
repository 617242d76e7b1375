/*
 * Checks the engine's drawing at two levels. The DrawOrder tests read the quads of the picture
 * that BuildPicture puts together, while the Rendering tests run offscreen and look at captured
 * pixels. Both place objects through Stage, and the marks carry their number in the red channel so
 * that the draw order can be read back as a list. The atlas tests draw again after filling or
 * resizing and expect the result or the texture to hold.
 */
#include <ranges>

#include "engine/render/draw_list.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "stage.h"

namespace bw {
namespace {

constexpr Color32 kPureRed{255, 0, 0};
constexpr Color32 kBackground{255, 0, 255};

// A unit square, told from others by the red of its colour.
class Mark : public Graphic {
 public:
  explicit Mark(int id, int order = 0, SortingLayer layer = SortingLayer::Default) {
    SetColor(Color::From({static_cast<std::uint8_t>(id)}));
    SetSortingOrder(order);
    SetSortingLayer(layer);
  }

  void Draw(Painter& painter) const override { painter.DrawRect(Rect::Around({0, 0}, {1, 1})); }
};

// Reads the first corner of each quad, so a mark must draw exactly one quad and the scene may hold
// nothing else that draws.
std::vector<int> MarksDrawn() {
  std::vector<int> ids;
  for (const Quad& quad : Engine::Current().BuildPicture().quads) ids.push_back(quad[0].color.r);
  return ids;
}

using DrawOrder = Stage;

TEST_F(DrawOrder, SortsTheWorldAndKeepsACanvasInTheOrderOfItsTree) {
  // The numbers are the expected places. This canvas is put in first but drawn last, and its
  // children keep tree order in spite of their own orders and layers.
  SceneObject& screen = Put<Canvas>({0, 0}).Object();
  screen.AddChild("").Add<Mark>(8, 100, SortingLayer::Top);
  screen.AddChild("").Add<Mark>(9, -100, SortingLayer::Ground);
  Put<Mark>({0, 0}, 7, -5, SortingLayer::Top);
  // Marks 3 and 6 and the sign share order 1 and are drawn as they were added, with the sign's
  // children 4 and 5 kept together between them.
  Put<Mark>({0, 0}, 3, 1);
  SceneObject& sign = Put<Canvas>({0, 0}, Canvas::Space::World).Object();
  sign.GetGraphic()->SetSortingOrder(1);
  sign.AddChild("").Add<Mark>(4, 50);
  sign.AddChild("").Add<Mark>(5, -50);
  Put<Mark>({0, 0}, 6, 1);
  Put<Mark>({0, 0}, 2, -1);
  Put<Mark>({0, 0}, 1, 1000, SortingLayer::Ground);

  EXPECT_EQ(MarksDrawn(), (std::vector{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(DrawOrder, LeavesOutWhatCannotBeSeen) {
  // This square spans 6.3 to 7.3, the next one 6.5 to 7.5, so the view must end between those left
  // edges.
  Put<Mark>({6.8, 0}, 1);  // partly in view
  Put<Mark>({7, 0}, 20).Object().AddChild("").Add<Mark>(2).Object().SetPosition({0, 0});
  Put<Mark>({0, 0}, 21).Object().SetActive(false);
  Put<Mark>({0, 0}, 22).Object().SetTint(kWhite.WithAlpha(0));
  Put<Mark>({0, 0}, 23).Object().SetScale(0);
  // Disabling the component hides this mark alone; its child 3 is still drawn.
  Mark& disabled = Put<Mark>({0, 0}, 24);
  disabled.SetEnabled(false);
  disabled.Object().AddChild("").Add<Mark>(3);

  EXPECT_EQ(MarksDrawn(), (std::vector{1, 2, 3}));
}

TEST_F(DrawOrder, SpritesOfManyFoldersShareADrawCall) {
  for (const char* folder : {"places", "towns", "icons"}) {
    for (const Sprite* sprite : Sprites::InFolder(folder) | std::views::take(20))
      Put<SpriteRenderer>({0, 0}, sprite);
  }
  EXPECT_EQ(Engine::Current().BuildPicture().DrawCalls(), 1);
}

class Rendering : public Stage {
 protected:
  Rendering() : Stage(VideoMode::Offscreen) {}

  static Bitmap Capture() { return Engine::Current().Capture().value(); }
};

TEST_F(Rendering, TilesMeetWithoutASeamAtAnyZoom) {
  for (int y = -6; y <= 6; ++y) {
    for (int x = -10; x <= 10; ++x) Put<SpriteRenderer>(Vec2(x, y), Sprites::Get("fog/center_1"));
  }
  const Color32 fog = Capture().At(0, 0);
  // Without this, an empty picture would also count as seamless.
  ASSERT_NE(fog, kBackground);
  for (const float size : {0.7F, 2.F, 3.6F, 4.321F, 5.F}) {
    Camera::Main()->SetSize(size);
    Camera::Main()->Object().SetPosition(Vec2(0.005F, size / 10));
    const Bitmap picture = Capture();
    EXPECT_EQ(std::ranges::count(picture.pixels, fog), std::ssize(picture.pixels)) << "at size " << size;
  }
}

TEST_F(Rendering, KeepsItsShapeAndClipsInAnyWindow) {
  Engine::Current().Resize(640, 480);
  auto& frame = Put<Canvas>({0, 0}).Add<Widget>("Frame", At(Anchor::TopLeft, {200, 200}));
  frame.SetClipsChildren(true);
  frame.Add<ColorBox>("Box", kRed, Sized(600, 600));

  // The 16:9 picture is 640 by 360 here, which leaves bars of 60 rows above and below. The canvas
  // is halved, so the 200 unit frame covers 100 pixels and cuts off the larger box.
  const Bitmap picture = Capture();
  EXPECT_EQ(picture.At(0, 59), kBlack.To32());
  EXPECT_EQ(picture.At(0, 60), kPureRed);
  EXPECT_EQ(picture.At(100, 60), kBackground);
  EXPECT_EQ(std::ranges::count(picture.pixels, kPureRed), 100 * 100);
  EXPECT_EQ(Viewport::Fit({640, 480}).WindowToCanvas({0, 0.125}), Vec2(-640, 360));
}

TEST_F(Rendering, LooksTheSameAfterTheAtlasHasRunFull) {
  Put<SpriteRenderer>({0, 0}, Sprites::InFolder("towns").front());
  Put<Canvas>({0, 0}).Add<Text>("Text", TextStyle{.outline = 2}).SetText("Brindlewick");
  const Bitmap before = Capture();

  SceneObject& crowd = Scene::Root().AddChild("Crowd");
  crowd.SetScale(4);
  const std::vector<const Sprite*> places = Sprites::InFolder("places");
  for (const Sprite* sprite : places | std::views::take(40)) crowd.AddChild("").Add<SpriteRenderer>(sprite);
  const Picture& crowded = Engine::Current().BuildPicture();
  // One quad for the town and 40 for the crowd come before the interface.
  EXPECT_EQ(crowded.interface.at(0).firstQuad, 41) << "the atlas grows until a whole frame fits";
  crowd.Destroy();

  const Bitmap after = Capture();
  // Only green is compared, with up to 2 levels of difference allowed.
  EXPECT_TRUE(std::ranges::equal(before.pixels, after.pixels,
                                 [](Color32 a, Color32 b) { return std::abs(a.g - b.g) <= 2; }));
}

TEST_F(Stage, DraggingTheWindowToAnotherSizeDoesNotGrowTheAtlas) {
  Put<Canvas>({0, 0})
      .Add<Text>("Text", TextStyle{.size = 60, .outline = 2})
      .SetText("The quick brown fox jumps over the lazy dog");
  const auto atlas = [] { return Engine::Current().BuildPicture().interface.at(0).texture; };
  const TextureId first = atlas();
  // Goes through 80 heights from 720 to 1194, so glyphs kept for each size would pile up.
  for (int height = 720; height < 1200; height += 6) {
    Engine::Current().Resize(2 * height, height);
    ASSERT_EQ(atlas(), first);
  }
}

TEST_F(Rendering, OnlyTheWholePictureEffectsTouchTheInterface) {
  Put<SpriteRenderer>({0, 0}, Sprites::InFolder("towns").front()).Object().SetScale(8);
  Put<SpriteRenderer>({-3, 0}, Sprites::Get("fog/center_1"));
  Put<Canvas>({0, 0}).Add<ColorBox>("Box", kRed, At(Anchor::TopLeft, {10, 10}));
  const Bitmap plain = Capture();

  const std::pair<ImageEffects, bool> cases[] = {{{.bloom = true}, false},
                                                 {{.tiltShift = true}, false},
                                                 {{.vignette = true}, false},
                                                 {{.vintage = true}, false},
                                                 {{.blur = true, .blurStrength = 0.5}, false},
                                                 {{.threshold = true}, true},
                                                 {{.sepia = true, .noiseAndScratches = true}, true}};
  for (int index = 0; const auto& [effects, wholePicture] : cases) {
    SCOPED_TRACE(index++);
    Camera::Main()->Effects() = effects;
    const Bitmap changed = Capture();
    EXPECT_FALSE(changed.pixels == plain.pixels);
    // Pixel (5, 5) lies inside the red box, so it changes only when the effect reaches the
    // interface.
    EXPECT_EQ(changed.At(5, 5) != kPureRed, wholePicture);
  }
}

}  // namespace
}  // namespace bw
