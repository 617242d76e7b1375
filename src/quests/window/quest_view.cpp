/*
 * Draws a quest as a tile and its reward as a small row, both hiding what the player has not
 * discovered. OnCreate builds the widgets and subscribes to the quest; Refresh then derives the
 * whole look from the quest's current state, so it can run at any time and any number of times.
 * PictureOf, TitleOf and RewardView apply the same rule of secrecy to the details page.
 */
#include "quests/window/quest_view.h"

#include "engine/text/localization.h"
#include "quests/quest.h"
#include "ui_kit/theme.h"

namespace bw {
namespace {

constexpr Color kRewardColor = Color::From({99, 60, 52});
constexpr Color kCompleteColor = Color::From({26, 161, 203});
constexpr float kUnknownAlpha = 0.55F;

}  // namespace

const Sprite* PictureOf(const Quest& quest) {
  return quest.Discovered() ? quest.Icon() : Sprites::Get("icons/unknown");
}

std::string TitleOf(const Quest& quest) {
  return quest.Discovered() ? quest.GetName() : Localize("Quests/Undiscovered");
}

void RewardView::Show(const Quest* quest) {
  const bool known = quest && quest->Discovered();
  // The star belongs to the number; once the word for complete replaces it, the star goes too.
  _star->SetVisible(known && !quest->Complete());
  _reward->SetVisible(known);
  if (!known) return;
  _reward->SetText(quest->Complete() ? Localize("Complete") : FormatNumber(quest->FameReward()));
  _reward->SetTextColor(quest->Complete() ? kCompleteColor : kRewardColor);
}

void RewardView::OnCreate() {
  // The row scales with the height given to the constructor: at 23 the star is 23 square and the
  // text size is about 16.6.
  const float height = GetFrame().size.y;
  _star = &kit::Icon(*this, "stats/fame", Sized(height, height));
  _reward = &kit::Label(*this, "", kit::Body(0.72F * height), Sized(kFit, kFit));
}

void QuestView::OnCreate() {
  Button::OnCreate();
  Face().SetFlow(InColumn(0, {8, 9, 8, 10}));
  Widget& picture = Face().Add("Picture", Sized(70, 70));
  _circleHighlight = &kit::Icon(picture, "quests/highlight", Overlay(Insets::All(-14)));
  _icon = &picture.Add<Image>("Icon");
  _checkmark = &kit::Icon(picture, "icons/check", At(Anchor::BottomRight, {40, 40}, {18, -2}));
  _title = &kit::Label(Face(), "", kit::Body(kit::kSmallestText), Fill());
  _reward = &Face().Add<RewardView>("Reward", 23);
  _pip = &kit::Icon(Face(), "icons/pip", At(Anchor::TopRight, {34, 34}, {5, 5}));
  // The highlight picture is created above and has to be hidden until the tile is selected.
  SetSelected(false);

  // Discovery has no subscription of its own: SetDiscovered also sets the new-info flag, which
  // raises NewInfoChanged if the flag was off. OnShow refreshes the tile in any case.
  _quest->CompleteChanged.Subscribe(this, &QuestView::Refresh);
  _quest->NewInfoChanged.Subscribe(this, &QuestView::Refresh);
}

void QuestView::Refresh() {
  const bool known = _quest->Discovered();
  Face().SetSprite(Sprites::Get(known ? "ui/paper" : "ui/well"));
  _icon->SetSprite(PictureOf(*_quest));
  _icon->SetAlpha(known ? 1 : kUnknownAlpha);
  _title->SetText(TitleOf(*_quest));
  _title->SetTextColor(known ? kit::kInk : kit::kWood);
  _reward->Show(_quest.get());
  _checkmark->SetVisible(_quest->Complete());
  _pip->SetVisible(_quest->NewInfo());
}

}  // namespace bw
