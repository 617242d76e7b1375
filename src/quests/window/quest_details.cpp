/*
 * Lays out the details page once in OnCreate and refills it on each call of Show. Show writes
 * through the pointers that OnCreate stores, so the widget must be created first. The land's
 * picture comes from the page, so it appears even without a quest; the other fields then fall back
 * to a prompt and a general icon.
 */
#include "quests/window/quest_details.h"

#include "engine/text/localization.h"
#include "quests/quest.h"
#include "quests/window/quest_page.h"
#include "quests/window/quest_view.h"
#include "ui_kit/scaler.h"
#include "ui_kit/theme.h"

namespace bw {
namespace {

constexpr Vec2 kPictureSize{416, 234};
constexpr float kMedallionSize = 132;

// Withholds the real text until discovery, since it would give the quest away.
std::string DescriptionOf(const Quest& quest) {
  return quest.Discovered() ? quest.GetDescription() : Localize("Explore the world to discover this quest.");
}

}  // namespace

void QuestDetails::Show(const QuestPage& page, const Quest* quest) {
  _picture->SetSprite(page.Picture());
  _icon->SetSprite(quest ? PictureOf(*quest) : Sprites::Get("icons/quests"));
  _title->SetText(quest ? TitleOf(*quest) : Localize("Quests/Journal"));
  _description->SetText(quest ? DescriptionOf(*quest) : Localize("Quests/Select Prompt"));
  _reward->Show(quest);
  if (quest) _medallion->Object().Get<Scaler>()->Pulse();
}

void QuestDetails::OnCreate() {
  Widget& postcard = Add("Postcard", Sized(kPictureSize.x, kPictureSize.y));
  // A backdrop is wider than the postcard, which shows its middle.
  Widget& cutOut = postcard.Add("CutOut");
  // The picture is 832 wide in a frame of 416; without clipping, 208 would stick out on either
  // side.
  cutOut.SetClipsChildren(true);
  _picture = &cutOut.Add<Image>("Picture", nullptr, Sized(2 * kPictureSize.x, kPictureSize.y));
  kit::Icon(postcard, "quests/picture_frame", Overlay(Insets::All(-10)));
  _medallion = &kit::Icon(postcard, "quests/medallion", At(Anchor::Bottom, Vec2(kMedallionSize), {0, -58}));
  _medallion->Object().Add<Scaler>(ScalerSettings{.maxScale = 1.1F, .pulseDuration = 0.3F});
  _icon = &_medallion->Add<Image>("Icon", nullptr, Fill(Insets::All(22)));

  // Matches the 58 by which the medallion hangs below the postcard, so that the title starts clear
  // of it.
  Add("Gap", Sized(kFill, 58));
  _title = &kit::Label(*this, "", kit::Heading(28), Sized(kFill, 40));
  kit::Icon(*this, "quests/flourish", Sized(240, 16));
  _description = &kit::Label(*this, "", kit::Body(20), Fill());
  _reward = &Add<RewardView>("Reward", 36);
}

}  // namespace bw
