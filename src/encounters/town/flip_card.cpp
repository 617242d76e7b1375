/*
 * Plays one card of the mating game: its back, its hint, its turned face and the flight of what it
 * holds. Reset comes first, because the other steps read the loot it stores. RevealType and Flip
 * may overlap on the same card, and the flipped flag settles which of them has the last word on
 * its look. Both are routines that end after a reading pause, so a caller that waits for them also
 * waits for the player.
 */
#include "encounters/town/flip_card.h"

#include "core/audio/sound_effects_controller.h"
#include "encounters/town/deck.h"
#include "engine/base/dice.h"
#include "engine/text/format.h"
#include "hud/views/loot_view.h"
#include "loot/callouts/scoped_callout.h"
#include "loot/stat_bonus.h"
#include "ui_kit/fader.h"
#include "ui_kit/scaler.h"
#include "ui_kit/theme.h"
#include "ui_kit/tooltip.h"

namespace bw {
namespace {

constexpr Vec2 kCardSize{112, 140};
constexpr float kSqueezeTime = 0.1F;
constexpr float kReadingTime = 1;
constexpr float kRainbowStep = 0.25F;
constexpr float kRainbowAlpha = 0.8F;
constexpr float kMinFlightDelay = 0.5F;
constexpr float kMaxFlightDelay = 1;

}  // namespace

FlipCard::FlipCard() : Button(nullptr, Sized(kCardSize.x, kCardSize.y)) {}

void FlipCard::Reset(LootPtr loot) {
  _loot = std::move(loot);
  _isFlipped = false;
  // The card may come from an earlier deal, so its lock, scale, tooltip and glow are all put back
  // here.
  SetInteractable(true);
  Object().SetScale(1);
  Object().Get<Tooltip>()->SetText("");
  _paper->SetSprite(Sprites::Get("ui/card_back"));
  _rareGlow->SetVisible(false);
  _content->SetVisible(false);
}

Routine FlipCard::RevealType() {
  co_await Squeeze(1, 0);
  co_await Squeeze(0, 1);
  // The player may turn the card while the hint is still squeezing. Without this check the hint
  // would paint over the open face.
  if (_isFlipped) co_return;
  _paper->SetSprite(Sprites::Get("encounters/card_hinted"));
  ShowCaption("?", kit::Outlined(30));
  co_await Seconds(kReadingTime);
}

Routine FlipCard::Flip() {
  // Set before the first wait, so that a hint under way and the board's list of face-down cards
  // see the turn at once.
  _isFlipped = true;
  SoundEffectsController::PlayRandomCardFlipSound();
  co_await Squeeze(1, 0);
  // The paper is swapped while the card has no width, so the change itself is not seen.
  _paper->SetSprite(Sprites::Get("ui/card_face"));
  _content->SetVisible(false);
  co_await Squeeze(0, 1);

  if (const auto bonus = std::dynamic_pointer_cast<StatBonus>(_loot)) {
    ShowCaption("+" + FormatNumber(bonus->Value()), kit::Body(26));
  } else {
    ShowCaption(_loot->GetName(), kit::Body(17));
  }
  Object().Get<Tooltip>()->SetText(LootTooltip(*_loot));
  if (IsLootRare(*_loot)) {
    _rareGlow->Object().Get<Fader>()->BounceColorRainbow(kRainbowStep, kRainbowAlpha);
    SoundEffectsController::Play(SoundType::FameBig);
  }
  co_await Seconds(kReadingTime);
}

Routine FlipCard::MoveCalloutTo(const SceneObject& target) {
  // The order of arrival is the order in which traits are offered, so it is the game's dice.
  co_await Seconds(Dice::Game().Uniform(kMinFlightDelay, kMaxFlightDelay));
  _content->SetVisible(false);
  const ScopedCallout callout(_loot);
  callout->SetStartSizeZero(false);
  callout->PlaceAt(Object());
  co_await callout->MoveTo(target);
}

void FlipCard::OnCreate() {
  Button::OnCreate();
  Object().Add<Tooltip>();
  _paper = &Face().Add<Image>("Paper");
  _rareGlow = &kit::Icon(Face(), "encounters/card_rare", Fill());
  _rareGlow->Object().Add<Fader>();
  // Narrow sides, so that the longest word of a name fits at the smallest size of text.
  _content = &Face().Add("Content", Fill(), InColumn(0, {8, 16, 8, 12}));
  _content->Object().Add<Scaler>(ScalerSettings{.maxScale = 1.3F, .pulseDuration = 0.4F});
  _icon = &_content->Add<Image>("Icon", nullptr, Sized(70, 70));
  _caption = &kit::Label(*_content, "", kit::Body(), Fill());
}

// Scales the width and leaves the height at 1: from 1 to 0 the card turns edge on, from 0 to 1 it
// opens again.
Routine FlipCard::Squeeze(float from, float to) {
  return Tween(kSqueezeTime, [this, from, to](float t) { Object().SetScale({Lerp(from, to, t), 1}); });
}

void FlipCard::ShowCaption(std::string text, const TextStyle& style) {
  _icon->SetSprite(_loot->CalloutIcon());
  _caption->SetStyle(style);
  _caption->SetText(std::move(text));
  _content->SetVisible(true);
  _content->Object().Get<Scaler>()->Pulse();
}

}  // namespace bw
