/*
 * Checks what the player sees of the interface's shared pieces: messages, toasts, sliding panels,
 * tooltips, effects, labels and bindings. Some tests put single widgets into the menu scene, some
 * work out tooltip placement on bare rectangles without a game, and others hover over controls in
 * real screens. Effects take time, so the checks before and after a Wait tell what must happen at
 * once from what may take a while. Callbacks append to story, so that one string shows both their
 * order and their number. Canvas coordinates start in the middle and y grows upwards.
 */
#include "characters/character_factory.h"
#include "characters/hero.h"
#include "characters/player.h"
#include "core/game_manager.h"
#include "core/saves/save_load_manager.h"
#include "encounters/combat/buff_view.h"
#include "encounters/combat/combat_event.h"
#include "encounters/readout.h"
#include "encounters/town/mate_info_view.h"
#include "engine/base/time.h"
#include "engine/scene/scene.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "hud/building/build_bar.h"
#include "hud/building/build_button.h"
#include "hud/building/tech_tree_window.h"
#include "hud/fame_panel.h"
#include "hud/town_info_view.h"
#include "hud/views/loot_view.h"
#include "loot/loot_factory.h"
#include "menus/save_slot_ui.h"
#include "places/towns/town.h"
#include "playtest/bot/tutorial_player.h"
#include "playtest/encounter_staging.h"
#include "support/game_test.h"
#include "ui_kit/data_binding.h"
#include "ui_kit/fader.h"
#include "ui_kit/message_box.h"
#include "ui_kit/scaler.h"
#include "ui_kit/sliding_panel.h"
#include "ui_kit/theme.h"
#include "ui_kit/toaster.h"
#include "ui_kit/tooltip.h"
#include "world/world_area.h"

namespace bw {
namespace {

class UiKitTest : public AppTest {
 protected:
  using AppTest::AppTest;

  Widget& AddBox() { return Scene::Find<Canvas>()->Add("Box", Sized(200, 100)); }

  std::string story;
};

// The closed callback runs before the one for the option, and by then the second message is
// already shown. The answer must still go to the first one's callback, hence option1 between the
// two closings.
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
  // Closing once more must not run the callback again: closed2 is to be noted a single time.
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
    // A passive message neither replaces a blocking one nor holds up the queue; it is there again
    // when the last question has been answered.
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
  // Partly transparent right after the change: the second message starts its own pop-up instead of
  // taking over the finished one.
  EXPECT_LT(box.Tint().a, 1);
  Wait(0.3F);
  EXPECT_EQ(box.Tint(), kWhite);
}

TEST_F(UiKitTest, TheNameFieldTakesTwentyFourCharactersAndEnterSubmitsIt) {
  MessageBox::Show({.closedCallback = [&] { story = MessageBox::EnteredName(); }, .suggestedName = "Ash"});
  // Typing replaces the suggested name instead of adding to it, and of these 30 characters the
  // last 6 are dropped.
  Type(std::string(30, 'x'));
  Press(Key::Enter);
  EXPECT_EQ(story, std::string(24, 'x'));
}

TEST_F(UiKitTest, ToastsComeInOrderWithoutRepeatsAndSurviveBeingHidden) {
  Toaster& toaster = *Scene::Find<Toaster>();
  toaster.GetSlidingPanel().OpenChanged.Subscribe(this, [&](bool open) {
    if (open) story += toaster.Current().title;
  });
  // The repeated title is dropped, so the second toast to open is b, not a again.
  for (const char* title : {"a", "a", "b", "c"}) toaster.Show({.title = title});
  Wait(4);
  EXPECT_EQ(story, "ab");
  // Hidden and shown with c still to come. The toaster must neither lose it nor open b a second
  // time, which would give abbc.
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
  // The opening has been reported, yet the box is still wholly below the canvas; it slides in
  // during the wait.
  EXPECT_LT(box.CanvasRect().max.y, kCanvasRect.min.y);
  Wait(0.4F);
  EXPECT_EQ(box.CanvasRect().Center(), Vec2(0));
  panel.SetOpen(false);
  Wait(0.1F);
  // Opened again after 0.1 of a second, while still sliding out. That closing was never completed
  // and so is not reported, which leaves two plus signs in a row.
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
  // The box reaches 100 to either side, so 300 is off it; coming back starts a new hover after the
  // click ended the last one.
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
  // A tap is not a rest: even 0.3 of a second later no tooltip may have come.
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

// The comparisons are strict, so rectangles that merely share an edge, one ending at x 20 and the
// other starting there, do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// How far apart two boxes are, along the axis on which they do not overlap.
float Distance(const Rect& a, const Rect& b) {
  // Takes the largest of the four gaps, as an axis on which the boxes overlap gives only negative
  // ones. At the same height, with a from -20 to 20 across and b from 28 to 328, the result is 8.
  return std::max({b.min.x - a.max.x, a.min.x - b.max.x, b.min.y - a.max.y, a.min.y - b.max.y});
}

TEST(TooltipPlacement, GoesNextToWhatItExplainsFacingItAndStaysOnTheScreen) {
  const Vec2 size{300, 80};
  // A gap from the edge of the screen, too.
  const Rect middles{kCanvasRect.min + size / 2.F + 8.F, kCanvasRect.max - size / 2.F - 8.F};
  // With the edges 640 and 360, to which the groups below are cut, the middle of a 300 by 80
  // window may go out to 482 across and 312 up or down.
  for (const float x : {-620.F, -300.F, 0.F, 300.F, 620.F}) {
    for (const float y : {-340.F, 0.F, 340.F}) {
      const Rect target = Rect::Around({x, y}, {40, 40});
      // Alone, at the end of a column, and at the end of a row.
      const Rect column{{target.min.x, std::max(y - 300, -360.F)}, {target.max.x, std::min(y + 300, 360.F)}};
      const Rect row{{std::max(x - 600, -640.F), target.min.y}, {std::min(x + 600, 640.F), target.max.y}};
      using Parts = std::vector<Rect>;
      // The widget comes first, then its group. In a column the tooltip goes beside, in a row
      // above or below. Alone it goes above or below too, except at y 340, where the widget ends
      // at 360 and leaves no room above.
      for (const auto& [parts, besideIt] :
           {std::pair{Parts{target}, y > 300}, {Parts{target, column}, true}, {Parts{target, row}, false}}) {
        SCOPED_TRACE(testing::Message() << "at " << x << ", " << y << " with " << parts.back().Size().x
                                        << " by " << parts.back().Size().y);
        const Vec2 middle = TooltipWindow::Placement(parts, size);
        const Rect window = Rect::Around(middle, size);
        EXPECT_EQ(middles.Clamp(middle), middle);
        // The last part is the whole group, or the widget itself when it is alone, so the window
        // has to clear all of it.
        EXPECT_FALSE(Overlap(window, parts.back()));
        EXPECT_LT(Distance(window, parts.back()), 10);
        const bool beside = window.max.x <= target.min.x || window.min.x >= target.max.x;
        EXPECT_EQ(beside, besideIt);
        // Along the other axis the window is centred on the widget as far as the screen allows;
        // index 1 is y and 0 is x. A widget at x 620 with the window above it gives 482.
        EXPECT_EQ(beside ? middle.y : middle.x, middles.Clamp(target.Center())[beside ? 1 : 0]);
      }
    }
  }
}

TEST(TooltipPlacement, SlidesAlongItsWidgetToPassTheRestOfTheGroup) {
  // The top of a column of buttons, beside the end of a row of labels.
  const Rect button = Rect::Around({-600, 100}, {60, 66});
  // Starts at 125, within the height of the button, which spans 67 to 133. So the window has to
  // stay below 125 while it still faces the button.
  const Rect shelf{{-560, 125}, {-400, 175}};
  const std::vector parts{button, shelf, Rect::Around({-600, 28}, {60, 66}),
                          Rect::Around({-600, -44}, {60, 66})};
  const Vec2 size{150, 40};
  const Rect window = Rect::Around(TooltipWindow::Placement(parts, size), size);
  EXPECT_FALSE(Overlap(window, shelf));
  EXPECT_NEAR(window.min.x, button.max.x, 10);
  EXPECT_GT(window.max.y, button.min.y);
  EXPECT_LT(window.min.y, button.max.y);
}

// The cases that players met.
class TooltipInPlayTest : public AppTest {
 protected:
  using AppTest::AppTest;

  // Where the tooltip of the widget shows when the mouse comes over it or, on a phone, a finger rests on it.
  Rect TooltipOf(const Widget& widget) {
    Hover(widget);
    const Vec2 place = widget.CanvasRect().Center();
    if (Options().mobile) {
      Input::FeedTouch(0, place, true);
      Wait(0.3F);
    }
    EXPECT_TRUE(TooltipWindow::IsOpen()) << widget.Object().Name();
    // Read while the pointer is still on the widget, as the tooltip goes away with it.
    const Rect window = Scene::Find<TooltipWindow>()->CanvasRect();
    if (Options().mobile) {
      // Off the widget first, so as not to press it.
      Input::FeedTouch(0, kCanvasRect.min, true);
      // The game has to see the finger away from the widget before it lifts, so the move is given
      // time of its own.
      Frames();
      Input::FeedTouch(0, kCanvasRect.min, false);
    }
    Hover(kCanvasRect.min);
    return window;
  }
  Rect TooltipOf(std::string_view name) {
    WaitUntil(name, [&] { return FindReachable(name) != nullptr; });
    return TooltipOf(*FindReachable(name));
  }

  // Whether the window covers a picture or a word below `object`.
  static bool Covers(const Rect& window, const SceneObject& object) {
    return std::ranges::any_of(object.GetAllInChildren<Widget>(), [&](const Widget* widget) {
      const bool shows = dynamic_cast<const Image*>(widget) || dynamic_cast<const Text*>(widget);
      return shows && widget->IsActive() && Overlap(window, widget->CanvasRect());
    });
  }

  // Above the bin it would cover the slot's figures, beside it the slot next door, and on a phone, under it,
  // the finger would hide it.
  void ExpectEveryBinsTooltipClearOfTheSlots() {
    StartGame();
    Press(Key::Escape);
    Click("Exit To Menu");
    for (const int slot : {1, 2}) {
      // Starting the game has filled slot 0, and its file fills the other two, so that each slot
      // has a bin. Both must be empty before, since copy_file fails on an existing file.
      std::filesystem::copy_file(SaveLoadManager::SaveSlotPath(0), SaveLoadManager::SaveSlotPath(slot));
    }
    Click("Tap to Start");
    for (const int slot : {0, 1, 2}) {
      SCOPED_TRACE(slot);
      const std::string name = "Delete " + std::to_string(slot);
      WaitUntil(name, [&] { return FindReachable(name) != nullptr; });
      const Widget& bin = *FindReachable(name);
      const Rect window = TooltipOf(bin);
      EXPECT_TRUE(kCanvasRect.Contains(window.min) && kCanvasRect.Contains(window.max));
      for (const SaveSlotUI* card : Scene::Root().GetAllInChildren<SaveSlotUI>()) {
        EXPECT_FALSE(Covers(window, card->Object()));
      }
      if (Options().mobile) {
        // On a phone the window stands above the bin, otherwise below the whole card, not just
        // below the bin.
        EXPECT_GE(window.min.y, bin.CanvasRect().max.y);
      } else {
        EXPECT_LE(window.max.y, bin.Object().GetInParents<SaveSlotUI>()->CanvasRect().min.y);
      }
    }
  }
};

class PhoneTooltipInPlayTest : public TooltipInPlayTest {
 protected:
  PhoneTooltipInPlayTest() : TooltipInPlayTest({.mobile = true}) {}
};

TEST_F(TooltipInPlayTest, ATooltipLeavesItsControlAndTheLabelsBesideItInSight) {
  StartGame();
  const SceneObject& famePanel = GameManager::Instance().GetFamePanel().Object();
  for (const char* button : {"icons/quests", "icons/blueprints", "icons/pause"}) {
    EXPECT_FALSE(Covers(TooltipOf(button), famePanel)) << button;
  }

  Teleport(*ThePlayer().HostWorldArea()->FindNodes(NodeType::BuildLocation).front());
  EXPECT_FALSE(Covers(TooltipOf("Build District"), GameManager::Instance().GetBuildBar().Object()));

  Town& town = GrowHomeTown();
  town.Mates().front()->SetTrait1(LootFactory::Create(EquipmentType::Chief));
  Teleport(town);
  EnterTown(*this);
  EXPECT_FALSE(Covers(TooltipOf("Trait1"), Scene::Find<MateInfoView>()->Object()));
}

// In the tutorial the bar comes up under the mouse that has just answered a lesson.
TEST_F(TooltipInPlayTest, ATooltipOpenedAsItsBarSlidesInClearsTheBarOnceItStands) {
  StartTutorial();
  TutorialPlayer player(*this);
  while (player.AwaitTurn() &&
         !(MessageBox::IsOpenAndBlocking() && MessageBox::Current().title == Localize("BUILD LOCATIONS"))) {
    player.Act();
  }
  Answer();
  const BuildBar& bar = GameManager::Instance().GetBuildBar();
  // Looked up anew at each use, and null while the bar has no such button; the wait below checks
  // for that before it reads the position.
  const auto district = [&]() -> const BuildButton* {
    for (const BuildButton* button : bar.BuildButtons()) {
      if (button->Object().Name() == "Build District") return button;
    }
    return nullptr;
  };
  // Stops as soon as the button's middle is more than 10 above the lower edge, with the bar still
  // on its way up, so the tooltip opens at a place that the button then leaves.
  WaitUntil("the bar comes up", [&] {
    return bar.GetSlidingPanel().Open() && district() &&
           district()->CanvasRect().Center().y > kCanvasRect.min.y + 10;
  });
  Hover(district()->CanvasRect().Center());
  ASSERT_TRUE(TooltipWindow::IsOpen());
  Wait(1);
  EXPECT_FALSE(Covers(Scene::Find<TooltipWindow>()->CanvasRect(), bar.Object()));
}

TEST_F(TooltipInPlayTest, ATownsTraitInTheBookLeavesItsTributeAndTheHeadingInSight) {
  StartGame();
  TechTreeWindow& book = GameManager::Instance().GetTechTreeWindow();
  book.OpenWindow(TechTreeWindow::kImprovementsPage);
  Click("Book/Towns");
  Click("Blueprint DarkCathedral");
  const SceneObject& info = book.Object().GetInChildren<TownInfoView>()->Object();
  for (const LootView* view : info.GetAllInChildren<LootView>()) {
    if (view->IsActive()) EXPECT_FALSE(Covers(TooltipOf(*view), info)) << view->Object().Name();
  }
}

// A fighter's things, in its stat panel, add their rows to the big number over its head.
TEST_F(TooltipInPlayTest, AFightersThingLeavesItsStatPanelItsNumberAndItsRowsInSight) {
  StartGame();
  Character& troll = CharacterFactory::CreateFodder(CharacterType::Troll, 14);
  for (Character* fighter : std::array<Character*, 2>{&ThePlayer(), &troll}) {
    for (const EquipmentType thing :
         {EquipmentType::Defender1, EquipmentType::Sword3, EquipmentType::Shield2}) {
      fighter->ReceiveLoot(LootFactory::Create(thing));
    }
  }
  const SceneObject& fight = StageFight(*this, troll).Object();
  // Each side's rows, and the panel of its number.
  std::vector<const SceneObject*> told;
  for (const BuffViewHost* rows : fight.GetAllInChildren<BuffViewHost>()) told.push_back(&rows->Object());
  for (const Readout* number : fight.GetAllInChildren<Readout>()) {
    if (number->Object().Name() == "Action") told.push_back(number->Object().Parent());
  }
  int seen = 0;
  for (const LootView* thing : fight.GetAllInChildren<LootView>()) {
    const Character& owner = thing->CanvasRect().Center().x < 0 ? ThePlayer() : troll;
    const std::string& slot = thing->Object().Name();
    const auto index = ParseEnum<EquipmentSlot>(slot);
    // A view's object is named after its slot. Views with other names, and slots in which the
    // owner has nothing, are passed over.
    if (!index || !owner.GetEquipment()[static_cast<std::size_t>(ToInt(*index))]) continue;
    SCOPED_TRACE(owner.Name() + " " + slot);
    ++seen;
    const Rect window = TooltipOf(*thing);
    EXPECT_FALSE(Covers(window, *thing->Object().Parent()));
    for (const SceneObject* part : told) {
      // Only the owner's side counts, told by the half of the canvas; the window may lie over the
      // opponent's rows and number.
      const bool own = (part->Get<Widget>()->CanvasRect().Center().x < 0) == (&owner == &ThePlayer());
      if (own) EXPECT_FALSE(Covers(window, *part)) << part->Name();
    }
  }
  // Two fighters with three things each. Without this count the test would pass even if the loop
  // skipped everything.
  EXPECT_EQ(seen, 6);
}

TEST_F(TooltipInPlayTest, ASaveSlotsBinHasItsTooltipUnderTheSlot) { ExpectEveryBinsTooltipClearOfTheSlots(); }

TEST_F(PhoneTooltipInPlayTest, ASaveSlotsBinHasItsTooltipAboveTheSlotOnAPhone) {
  ExpectEveryBinsTooltipClearOfTheSlots();
}

TEST_F(UiKitTest, EffectsEndOnTheirRestingValuesAndABounceOutlastsHiding) {
  SceneObject& object = AddBox().Object();
  auto& scaler = object.Add<Scaler>();
  auto& fader = object.Add<Fader>();
  // The bounce begins before the object is hidden and must still be going 1.5 seconds later, when
  // the scale is above 1.15 and not back at 1.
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

// A label too long for its button goes on two lines rather than turn unreadable. Only a word wider than the
// button at the smallest size shrinks under it, as far as it must.
TEST_F(UiKitTest, AButtonsLabelNeverShrinksBelowTheSmallestTextAndStaysOnTheButton) {
  // Each label comes with the smallest size it may get. Only the long word in the second is too
  // wide for a button of 150, so it alone may go down to nine tenths.
  const std::pair<const char*, float> labels[] = {
      {"Como pez en el agua", kit::kSmallestText},
      {"Grandmother's Ring", kit::kSmallestText * 0.9F},
      {"Estrella de la arena", kit::kSmallestText},
  };
  for (const auto& [label, smallest] : labels) {
    Button& button = kit::PlainButton(AddBox(), "", Sized(150, kit::kButtonSize.y));
    Text& text = kit::LabelOf(button);
    text.SetText(label);
    EXPECT_GE(text.LaidOutStyle().size, smallest) << label;
    EXPECT_EQ(text.LaidOut().LineCount(), 2) << label;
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
  // Takes the place of the first source, so the 7 that is raised there later must go unheard.
  binding.SetSource(&second);
  second.PropertyChanged.Raise("Name", std::string("<color=red>"));
  second.PropertyChanged.Raise("Fame", 5);
  first.PropertyChanged.Raise("Name", 7);
  // The right source and property, but a number where text is wanted: the binding keeps what it
  // shows and logs a problem, which the test claims at its end.
  second.PropertyChanged.Raise("Name", 1.5);
  EXPECT_EQ(text.GetText(), EscapeMarkup("<color=red>"));
  EXPECT_TRUE(TakeProblem("Source value is not the correct type"));
}

}  // namespace
}  // namespace bw
