#include "engine/base/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "support/game_test.h"
#include "ui_kit/data_binding.h"
#include "ui_kit/fader.h"
#include "ui_kit/message_box.h"
#include "ui_kit/scaler.h"
#include "ui_kit/sliding_panel.h"
#include "ui_kit/theme.h"
#include "ui_kit/toaster.h"
#include "ui_kit/tooltip.h"

namespace bw {
namespace {

class UiKitTest : public AppTest {
 protected:
  using AppTest::AppTest;

  Widget& AddBox() { return Scene::Find<Canvas>()->Add("Box", Sized(200, 100)); }

  std::string story;
};

TEST_F(UiKitTest, AMessageShownByACallbackKeepsItsOwnCallbacks) {
  MessageBox::Show(
      {.title = "first",
       .buttonText = {"a", "b"},
       .closedCallback =
           [&] {
             story += "closed1 ";
             MessageBox::Show({.title = "second", .closedCallback = [&] { story += "closed2 "; }});
           },
       .optionSelectedCallback = [&](int option) { story += "option" + std::to_string(option) + " "; }});
  Answer(1);
  EXPECT_EQ(MessageBox::Current().title, "second");
  Press(Key::Enter);
  MessageBox::Close();
  EXPECT_EQ(story, "closed1 option1 closed2 ");
}

TEST_F(UiKitTest, BlockingMessagesQueueAndAPassiveOneGivesWay) {
  MessageBox::ShowPassive("hint", "");
  EXPECT_TRUE(MessageBox::IsOpenAndPassive());
  EXPECT_FALSE(MessageBox::IsOpenAndBlocking());
  Time::SetScale(0);
  for (const char* title : {"1", "2", "3"}) {
    MessageBox::Show({.title = title});
    MessageBox::ShowPassive("hint", "");
  }
  while (MessageBox::IsOpenAndBlocking()) {
    story += MessageBox::Current().title;
    Answer();
  }
  EXPECT_EQ(story, "123");
  EXPECT_TRUE(MessageBox::IsOpenAndPassive());
}

// A question that takes the place of one just like it is seen to be a new one, also while time stands still.
TEST_F(UiKitTest, AMessagePopsUpInRealTimeAlsoWhileTimeStandsStill) {
  const SceneObject& box = Scene::Find<MessageBox>()->Object();
  MessageBox::Show({.title = "first"});
  Time::SetScale(0);
  Wait(0.3F);
  EXPECT_EQ(box.Tint(), kWhite);

  MessageBox::Show({.title = "second"});
  ClickAt(FindReachable("Option 0")->CanvasRect().Center());
  EXPECT_EQ(MessageBox::Current().title, "second");
  EXPECT_LT(box.Tint().a, 1);
  Wait(0.3F);
  EXPECT_EQ(box.Tint(), kWhite);
}

TEST_F(UiKitTest, TheNameFieldTakesTwentyFourCharactersAndEnterSubmitsIt) {
  MessageBox::Show({.closedCallback = [&] { story = MessageBox::EnteredName(); }, .suggestedName = "Ash"});
  Type(std::string(30, 'x'));
  Press(Key::Enter);
  EXPECT_EQ(story, std::string(24, 'x'));
}

TEST_F(UiKitTest, ToastsComeInOrderWithoutRepeatsAndSurviveBeingHidden) {
  Toaster& toaster = *Scene::Find<Toaster>();
  toaster.GetSlidingPanel().OpenChanged.Subscribe(this, [&](bool open) {
    if (open) story += toaster.Current().title;
  });
  for (const char* title : {"a", "a", "b", "c"}) toaster.Show({.title = title});
  Wait(4);
  EXPECT_EQ(story, "ab");
  toaster.SetVisible(false);
  toaster.SetVisible(true);
  Wait(4);
  EXPECT_EQ(story, "abc");
  EXPECT_FALSE(toaster.GetSlidingPanel().Open());
}

TEST_F(UiKitTest, APanelReportsOpeningAtOnceAndClosingOnlyWhenItIsGone) {
  Widget& box = AddBox();
  auto& panel = box.Object().Add<SlidingPanel>(SlideDirection::Down);
  panel.OpenChanged.Subscribe(this, [&](bool open) { story += open ? "+" : "-"; });
  panel.SetOpen(true);
  EXPECT_LT(box.CanvasRect().max.y, kCanvasRect.min.y);
  Wait(0.4F);
  EXPECT_EQ(box.CanvasRect().Center(), Vec2(0));
  panel.SetOpen(false);
  Wait(0.1F);
  panel.SetOpen(true);
  Wait(0.4F);
  panel.SetOpen(false);
  EXPECT_EQ(story, "++");
  Wait(0.4F);
  EXPECT_EQ(story, "++-");
  EXPECT_FALSE(box.Visible());
}

TEST_F(UiKitTest, ATooltipFollowsTheMouseAndGoesWithItsWidget) {
  Widget& box = AddBox();
  box.Object().Add<Tooltip>("Cancel");
  Hover({0, 0});
  EXPECT_TRUE(TooltipWindow::IsOpen());
  ClickAt({0, 0});
  EXPECT_FALSE(TooltipWindow::IsOpen());
  Hover({300, 0});
  Hover({0, 0});
  box.SetVisible(false);
  EXPECT_FALSE(TooltipWindow::IsOpen());
}

class PhoneUiKitTest : public UiKitTest {
 protected:
  PhoneUiKitTest() : UiKitTest({.mobile = true}) {}
};

TEST_F(PhoneUiKitTest, ATooltipWaitsForAFingerThatRestsAndGoesWhenItLifts) {
  AddBox().Object().Add<Tooltip>("Cancel");
  ClickAt({0, 0});
  Wait(0.3F);
  EXPECT_FALSE(TooltipWindow::IsOpen());
  Input::FeedTouch(0, {0, 0}, true);
  Wait(0.05F);
  EXPECT_FALSE(TooltipWindow::IsOpen());
  Wait(0.3F);
  EXPECT_TRUE(TooltipWindow::IsOpen());
  Input::FeedTouch(0, {0, 0}, false);
  Frames(2);
  EXPECT_FALSE(TooltipWindow::IsOpen());
}

TEST(TooltipPlacement, StaysOnTheScreenAndOffItsTarget) {
  const Vec2 size{300, 80};
  for (const Vec2 at : {Vec2{0, 0}, {620, 0}, {-620, 340}, {620, 340}, {-620, -340}}) {
    const Rect window = Rect::Around(TooltipWindow::Placement(Rect::Around(at, {40, 40}), size, 0), size);
    EXPECT_TRUE(kCanvasRect.Contains(window.min) && kCanvasRect.Contains(window.max));
    EXPECT_FALSE(window.Contains(at));
  }
}

TEST_F(UiKitTest, EffectsEndOnTheirRestingValuesAndABounceOutlastsHiding) {
  SceneObject& object = AddBox().Object();
  auto& scaler = object.Add<Scaler>();
  auto& fader = object.Add<Fader>();
  scaler.Bounce();
  object.SetActive(false);
  fader.Fade(FadeDirection::In, 0.25F);
  EXPECT_EQ(object.Tint().a, 0);
  Wait(1.5F);
  EXPECT_EQ(object.Tint(), kWhite);
  EXPECT_GT(object.Scale().x, 1.15F);

  scaler.Stop();
  fader.BounceColor(1, kWhite, kRed);
  Wait(1);
  EXPECT_LT(object.Tint().g, 0.1F);
  fader.StopColorLerp();
  Wait(1);
  EXPECT_EQ(object.Tint(), kWhite);
  EXPECT_EQ(object.Scale(), Vec2(1));
}

// A label too long for its button goes on two lines rather than turn unreadable.
TEST_F(UiKitTest, AButtonsLabelNeverShrinksBelowTheSmallestTextAndStaysOnTheButton) {
  for (const char* label : {"Como pez en el agua", "Grandmother's Ring", "Estrella de la arena"}) {
    Button& button = kit::PlainButton(AddBox(), "", Sized(150, kit::kButtonSize.y));
    Text& text = kit::LabelOf(button);
    text.SetText(label);
    EXPECT_GE(text.LaidOutStyle().size, kit::kSmallestText) << label;
    const Rect letters = Rect::Around(text.CanvasRect().Center(), text.TextSize());
    EXPECT_TRUE(button.CanvasRect().Contains(letters.min) && button.CanvasRect().Contains(letters.max))
        << label;
    button.Object().Destroy();
  }
}

struct Model : Trackable, IPropertyChangeNotifier {};

TEST_F(UiKitTest, ABindingShowsOnlyItsOwnPropertyOfItsPresentSource) {
  Text& text = kit::Label(AddBox(), "", kit::Body());
  auto& binding = text.Object().Add<TextBinding>("Name");
  Model first;
  Model second;
  binding.SetSource(&first);
  binding.SetSource(&second);
  second.PropertyChanged.Raise("Name", std::string("<color=red>"));
  second.PropertyChanged.Raise("Fame", 5);
  first.PropertyChanged.Raise("Name", 7);
  second.PropertyChanged.Raise("Name", 1.5);
  EXPECT_EQ(text.GetText(), EscapeMarkup("<color=red>"));
  EXPECT_TRUE(TakeProblem("Source value is not the correct type"));
}

}  // namespace
}  // namespace bw
