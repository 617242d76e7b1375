#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/interface.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace bw {
namespace {

class WidgetTest : public testing::Test, public Trackable {
 protected:
  void Click(Vec2 point) {
    Input::FeedMouseMove(point);
    Input::FeedMouseButton(MouseButton::Left, true);
    Input::FeedMouseButton(MouseButton::Left, false);
    Frames();
  }
  void Press(Key key) {
    Input::FeedKey(key, true);
    Input::FeedKey(key, false);
    Frames();
  }
  void Frames() {
    for (int i = 0; i < 3; ++i) engine.Frame();
  }
  Button& AddButton(Widget& parent, const std::string& name) {
    auto& button = parent.Add<Button>(name, nullptr, Sized(100, 50));
    button.Clicked.Subscribe(this, [=, this] { clicks += name; });
    return button;
  }

  Engine engine{{.video = VideoMode::Headless, .dataFolder = testing::TempDir() + "brindlewick-widget-test"}};
  Canvas& canvas = Scene::Root().AddChild("Canvas").Add<Canvas>();
  std::string clicks;
};

TEST_F(WidgetTest, ARowSharesItsRoomAndClosesUpOverHiddenChildren) {
  Widget& row = canvas.Add("Row", At(Anchor::TopLeft, {400, kFit}), InRow(10, Insets::All(5)));
  Widget& fixed = row.Add("Fixed", Sized(90, 30));
  Widget& filling = row.Add("Filling", Sized(kFill, 20));
  EXPECT_EQ(row.Size(), Vec2(400, 40));
  EXPECT_EQ(fixed.CanvasRect().min, Vec2(-635, 325));
  EXPECT_EQ(filling.Size().x, 290);
  fixed.SetVisible(false);
  EXPECT_EQ(filling.Size().x, 390);
  EXPECT_EQ(row.Size().y, 30);
}

TEST_F(WidgetTest, AColumnGrowsWithItsWrappedText) {
  Widget& column = canvas.Add("Column", Sized(200, kFit), InColumn(0));
  auto& text = column.Add<Text>("Text", TextStyle{}, Sized(kFill, kFit));
  text.SetText("One");
  const float line = column.Size().y;
  text.SetText("A sentence that is much too long for one line");
  EXPECT_GT(column.Size().y, 1.8F * line);
}

TEST_F(WidgetTest, OnlyAButtonThatIsInteractableAndUncoveredIsClicked) {
  Button& button = AddButton(canvas, "a");
  Click({0, 0});
  Click({80, 0});
  EXPECT_EQ(clicks, "a");

  Input::FeedTouch(7, {0, 0}, true);
  Input::FeedTouch(7, {0, 0}, false);
  Frames();
  EXPECT_EQ(clicks, "aa");

  button.SetInteractable(false);
  Click({0, 0});
  button.SetInteractable(true);
  canvas.Add("Cover").SetBlocksPointer(true);
  Click({0, 0});
  button.Focus();
  Press(Key::Enter);
  EXPECT_EQ(clicks, "aa");
}

TEST_F(WidgetTest, KeysMoveTheFocusAndPressWithoutReachingTheGame) {
  Widget& row = canvas.Add("Row", Fill(), InRow(10));
  AddButton(row, "a").Focus();
  AddButton(row, "b").SetInteractable(false);
  AddButton(row, "c");
  Press(Key::Right);
  Input::FeedKey(Key::Enter, true);
  engine.Frame();
  EXPECT_EQ(clicks, "c");
  EXPECT_FALSE(Input::Pressed(Key::Enter));
  row.SetVisible(false);
  EXPECT_EQ(Interface::Focused(), nullptr);
}

// The keyboard repeats a held key; a control that takes the focus while the key is down does not feel it
// until the key is let go and pressed again. Within one screen a held key goes on working.
TEST_F(WidgetTest, AKeyHeldAsTheFocusArrivesWaitsToBePressedAgain) {
  Widget& row = canvas.Add("Row", Fill(), InRow(10));
  Button& first = AddButton(row, "a");
  AddButton(row, "b");
  Button& last = AddButton(row, "c");
  auto& slider = canvas.Add<Slider>("Slider", nullptr, At(Anchor::Top, {200, 30}));
  slider.SetRange(1, 5, 1);
  auto& field = canvas.Add<InputField>("Name", nullptr, TextStyle{}, 24, At(Anchor::Bottom, {200, 40}));
  field.SetText("Ash");
  const auto hold = [this](Key key) {
    Input::FeedKey(key, true);
    Frames();
  };
  const auto repeat = [this](Key key) {
    for (int i = 0; i < 3; ++i) {
      Input::FeedKey(key, true);
      Frames();
    }
  };

  hold(Key::Left);
  last.Focus();
  repeat(Key::Left);
  EXPECT_EQ(Interface::Focused(), &last);
  Input::FeedKey(Key::Left, false);
  Press(Key::Left);
  EXPECT_NE(Interface::Focused(), &last);

  first.Focus();
  hold(Key::Right);
  repeat(Key::Right);
  EXPECT_EQ(Interface::Focused(), &last);
  slider.Focus();
  repeat(Key::Right);
  EXPECT_EQ(slider.Value(), 1);
  Input::FeedKey(Key::Right, false);

  hold(Key::Backspace);
  field.Focus();
  repeat(Key::Backspace);
  EXPECT_EQ(field.GetText(), "Ash");
  Input::FeedKey(Key::Backspace, false);
  Press(Key::Backspace);
  EXPECT_EQ(field.GetText(), "");
}

TEST_F(WidgetTest, ASliderFollowsThePointerInSteps) {
  auto& slider = canvas.Add<Slider>("Slider", nullptr, Sized(200, 30));
  slider.SetRange(1, 5, 1);
  Click({45, 0});
  EXPECT_EQ(slider.Value(), 4);
  slider.Focus();
  for (int i = 0; i < 3; ++i) Press(Key::Right);
  EXPECT_EQ(slider.Value(), 5);
}

TEST_F(WidgetTest, AGroupKeepsOneToggleOn) {
  auto& group = canvas.Object().Add<ToggleGroup>();
  auto& first = canvas.Add<Toggle>("First");
  auto& second = canvas.Add<Toggle>("Second");
  group.Join(first);
  group.Join(second);
  first.Activate();
  second.Activate();
  second.Activate();
  EXPECT_FALSE(first.IsOn());
  EXPECT_TRUE(second.IsOn());
}

TEST_F(WidgetTest, AFieldReplacesItsSuggestionAndCountsCharactersNotBytes) {
  auto& field = canvas.Add<InputField>("Name", nullptr, TextStyle{}, 4, Sized(200, 40));
  field.SetText("Ash");
  field.Focus();
  Input::FeedText("Ñu\nñéz!");
  Frames();
  EXPECT_EQ(field.GetText(), "Ñuñé");
  Press(Key::Backspace);
  EXPECT_EQ(field.GetText(), "Ñuñ");
}

}  // namespace
}  // namespace bw
