/*
 * Places the mates' stands and the building, and turns clicks on them into option numbers raised
 * through OptionClicked. Show fills the stands from the town and decides who has a heart. The
 * heart's visibility is itself the record that InLove reads, so hiding a heart also changes that
 * answer. Highlight follows the selection, and DismissAllBut clears the stands once a mate is
 * chosen.
 */
#include "encounters/town/town_square.h"

#include "characters/player.h"
#include "core/audio/sound_effects_controller.h"
#include "core/game_manager.h"
#include "encounters/selector_arrow.h"
#include "places/towns/town.h"
#include "places/towns/town_type.h"
#include "ui_kit/scaler.h"
#include "ui_kit/theme.h"

namespace bw {
namespace {

constexpr Vec2 kFirstStand{-290, -176};
constexpr float kStandSpacing = 226;
constexpr Vec2 kSuitorOffset{-112, -20};
constexpr Vec2 kMateSize{130, 190};
constexpr float kHeartSize = 48;
constexpr float kLeaveSpeed = 8;
constexpr float kDoorTime = 0.5F;
constexpr float kDoorAlpha = 0.4F;

}  // namespace

// The stands share one height and lie 226 apart: x is -290, -64 and 162 for stands 0, 1 and 2.
Vec2 TownSquare::StandPosition(int stand) {
  return kFirstStand + Vec2{kStandSpacing * static_cast<float>(stand), 0};
}

// Expects a stand or the building; kNoOption has no place of its own here. For stand 1 the hero
// waits at {-176, -196}, to the left of the mate and slightly lower.
Vec2 TownSquare::PlayerPosition(int option) {
  return option == kBuilding ? kDoor : StandPosition(option) + kSuitorOffset;
}

void TownSquare::Show(const Town& town) {
  const Player& player = ThePlayer();
  _building->Face().SetSprite(town.GetTownType()->EventSprite());
  for (int i = 0; i < kStandCount; ++i) {
    // Every stand is visited, also those beyond the number of mates, so that a mate of an earlier
    // visit is cleared. With two mates the third stand gets null, and its button and heart are
    // hidden.
    Hero* mate = i < std::ssize(town.Mates()) ? town.Mates()[i].Get() : nullptr;
    if (mate) _stage.Admit(*mate, StandPosition(i), /*facingLeft=*/true);
    Stand& stand = _stands[i];
    stand.mate = mate;
    stand.button->SetVisible(mate != nullptr);
    // A monument wins every mate's heart; otherwise the player must hold the loot that this mate
    // asks for. The test for a mate comes first, as the requirement is read through the pointer.
    stand.heart->SetVisible(mate &&
                            (town.HasMonument() || player.HasLoot(mate->GetMateRequirement(&player))));
    stand.gravestone->SetVisible(false);
  }
  Highlight(kNoOption);
  SetCaption("");
}

Hero* TownSquare::MateAt(int option) const {
  return option >= 0 && option < kStandCount ? _stands[option].mate.Get() : nullptr;
}

void TownSquare::Highlight(int option) {
  for (int i = 0; i < kStandCount; ++i) _stands[i].highlight->SetVisible(i == option);
  // MateAt must be asked first: it gives null for kNoOption and kBuilding, while InLove indexes
  // the stands without a check.
  const bool willing = MateAt(option) && InLove(option);
  _selectorArrow->SetVisible(willing);
  // The arrow clears both the mate and the heart above: 190 + 48 puts it 238 over the foot, at y =
  // 62.
  if (willing) _selectorArrow->PointAt(StandPosition(option) + Vec2{0, kMateSize.y + kHeartSize});
}

void TownSquare::DismissAllBut(const Hero& chosen) {
  Highlight(kNoOption);
  for (Stand& stand : _stands) {
    stand.button->SetVisible(false);
    stand.heart->SetVisible(false);
    // The walks are not awaited, so the caller goes on while the others are still leaving. The
    // stands keep their mates, and MateAt still answers for them.
    if (stand.mate && stand.mate != &chosen) _stage.Run(*stand.mate, Letterbox::kLeftWing, kLeaveSpeed);
  }
}

void TownSquare::PlayDoor() {
  _building->Object().Get<Scaler>()->Pulse();
  SoundEffectsController::Play(SoundType::EnterHouse);
}

// The callback is taken by value so that it lives in the routine's frame while the tween is
// suspended. Whatever it captured by reference must last until the routine ends.
Routine TownSquare::PassDoor(float fromAlpha, float toAlpha, std::function<void(float)> setAlpha) {
  bool played = false;
  co_await Tween(kDoorTime, [&](float t) {
    const float alpha = Lerp(fromAlpha, toAlpha, t);
    setAlpha(alpha);
    // The door plays when the figure is faint in either direction: going from 1 to 0 that is at t
    // = 0.6, and from 0 to 1 at t = 0.4. The exchange on `played` keeps later steps from playing
    // it again.
    const bool through = toAlpha > fromAlpha ? alpha >= kDoorAlpha : alpha <= kDoorAlpha;
    if (through && !std::exchange(played, true)) PlayDoor();
  });
}

void TownSquare::PulseCaption() { _caption->Object().Get<Scaler>()->Pulse(); }

void TownSquare::OnCreate() {
  _building = &Add<Button>("Building", nullptr, At(Anchor::Center, {400, 400}, {kDoor.x, -8}));
  _building->Object().Add<Scaler>(ScalerSettings{.maxScale = 1.06F, .pulseDuration = 0.4F});
  _building->Clicked.Subscribe(this, [this] { OptionClicked.Raise(kBuilding); });
  for (int i = 0; i < kStandCount; ++i) _stands[i] = BuildStand(i);

  _selectorArrow = &Add<SelectorArrow>("SelectorArrow", Vec2{0}, "Propose");
  _caption = &kit::Label(*this, "", kit::OutlinedTitle(58), At(Anchor::Top, {740, 100}, {-190, -60}));
  _caption->Object().Add<Scaler>(ScalerSettings{.maxScale = 1.15F, .pulseDuration = 0.6F});
}

TownSquare::Stand TownSquare::BuildStand(int index) {
  const Vec2 foot = StandPosition(index);
  const Stand stand{
      .button =
          &Add<Button>("Option" + std::to_string(index + 1), nullptr, Letterbox::Standing(foot, kMateSize)),
      .highlight = &kit::Icon(*this, "encounters/highlight", At(Anchor::Center, {160, 50}, foot)),
      .heart = &kit::Icon(*this, "icons/heart",
                          Letterbox::Standing(foot + Vec2{0, kMateSize.y}, Vec2{kHeartSize})),
      .gravestone =
          &kit::Icon(*this, "stats/gravestone_medium", Letterbox::Standing(foot - Vec2{0, 16}, {140, 140}))};
  // The index is captured by value because the click comes long after this call. It counts from 0,
  // although the buttons are named from Option1.
  stand.button->Clicked.Subscribe(this, [this, index] { OptionClicked.Raise(index); });
  stand.heart->Object().Add<Scaler>(ScalerSettings{.pulseDuration = 0.8F, .bounceOnStart = true});
  return stand;
}

}  // namespace bw
