/*
 * Plays a wedding as a chain of routines, each awaited before the next begins: the fame is
 * awarded, the couple goes indoors, the results stay up for a while, a rating may be asked for,
 * and the screen turns black. The stinger, the results, the reported fame and the rating all read
 * the player's fame, so the awards must be complete before them. The stage, square and HUD are
 * held by reference and must outlive the routines.
 */
#include "encounters/town/wedding.h"

#include "characters/player.h"
#include "core/audio/sound_effects_controller.h"
#include "core/game_manager.h"
#include "encounters/town/town_hud.h"
#include "encounters/town/town_square.h"
#include "engine/storage/settings.h"
#include "engine/text/localization.h"
#include "loot/callouts/callout_host.h"
#include "loot/loot_factory.h"
#include "places/towns/town.h"
#include "store/platform.h"
#include "ui_kit/message_box.h"
#include "ui_kit/screen_fader.h"

namespace bw {
namespace {

constexpr float kMusicFadeTime = 0.5F;
constexpr float kBonusPause = 1;
constexpr float kProcessionSpeed = 5;
constexpr float kResultsTime = 4;
constexpr float kNightfallTime = 1;

constexpr std::string_view kAskForRatingKey = "AskForRating";
constexpr int kRatingGeneration = 4;
constexpr int kRatingFame = 2000;
// The values match the order of the buttons in AskForRating, so the two must change together.
enum RatingAnswer { kRate, kLater, kNever };

// The fame is the parent's, so it must have arrived before the hero becomes the child.
Routine AwardFame(int fame) {
  // The delivery is started before the pause and awaited after it, so the two overlap: the routine
  // takes as long as the slower one, and at least a second even without fame.
  RoutineHandle delivery;
  if (fame > 0) {
    delivery =
        GameManager::Instance().HudCalloutHost().GiveToPlayer(LootFactory::Create(StatBonusType::Fame, fame));
  }
  co_await Seconds(kBonusPause);
  co_await delivery;
}

// Only kNever is stored, which stops the question for good; the other answers leave the setting as
// it was. The platform is used unchecked because AskForRating shows the box only when there is
// one.
void OnRatingMessageBoxOptionSelected(int answer) {
  if (answer == kRate) Platform::Instance()->OpenRateGame();
  if (answer == kNever) Settings::SetInt(kAskForRatingKey, 0);
}

}  // namespace

// Each bound belongs to the grander tune: 999 is humble, 1000 is modest, and 10000 is already
// royal.
const char* WeddingStinger(int fame) {
  if (fame < 1000) return "sounds/stingers/wedding_humble";
  if (fame < 3000) return "sounds/stingers/wedding_modest";
  if (fame < 5000) return "sounds/stingers/wedding_merry";
  return fame < 10000 ? "sounds/stingers/wedding_grand" : "sounds/stingers/wedding_royal";
}

Routine Wedding::Celebrate(const Town& town, Hero& mate) {
  GameManager& game = GameManager::Instance();
  game.FadeMusic(kMusicFadeTime, FadeDirection::Out);
  _hud.HideChoice();
  _square.DismissAllBut(mate);
  // The player is raised last and so ends up in front of the mate.
  mate.Object().BringToFront();
  ThePlayer().Object().BringToFront();
  _stage.PlayEffect("FX/Hearts", mate);
  mate.PlayVictory();
  ThePlayer().PlayVictory();

  co_await AwardFame(town.MatingFameBonus());
  // Skipped when there is no bonus, as AwardFame would otherwise add another second of pause.
  if (mate.MatingBonusAmount() > 0) co_await AwardFame(mate.MatingBonusAmount());
  // Chosen after both awards: a hero with 900 fame who gains 150 here gets the modest tune.
  SoundEffectsController::PlayClip(WeddingStinger(ThePlayer().Fame()));
  co_await GoIndoors(mate);
  _hud.PulseFameResults();
  co_await Seconds(kResultsTime);
  co_await AskForRating();

  game.ChangeMusicToTheme(MusicChangeType::NewGeneration);
  // Starting from transparent black keeps the fade from passing through whatever colour the fader
  // had last.
  game.GetScreenFader().SetColor(kBlack.WithAlpha(0));
  co_await game.GetScreenFader().FadeTo(kBlack, kNightfallTime);
  // The screen is black by now, so nobody sees the panel vanish.
  _hud.HideFameResults();
}

Routine Wedding::GoIndoors(Hero& mate) {
  Player& player = ThePlayer();
  _stage.Run(mate, TownSquare::kDoor, kProcessionSpeed);
  // Only the player's walk is awaited; the mate walks alongside at the same speed.
  co_await _stage.Run(player, TownSquare::kDoor, kProcessionSpeed);

  _hud.ShowFameResults(player);
  if (Platform* platform = Platform::Instance()) platform->ReportFinalFame(player.Fame());
  // One alpha drives both sides: when the couple has faded to 0.7, the results stand at 0.3.
  co_await _square.PassDoor(1, 0, [&](float alpha) {
    player.Renderer().SetAlpha(alpha);
    mate.Renderer().SetAlpha(alpha);
    _hud.RevealFameResults(1 - alpha);
  });
}

Routine Wedding::AskForRating() {
  const bool goodMoment =
      GameManager::Instance().CurrentGeneration() >= kRatingGeneration && ThePlayer().Fame() >= kRatingFame;
  const Platform* platform = Platform::Instance();
  // Each condition alone is enough to skip the question. A setting that was never stored reads as
  // 1, so the question is allowed by default.
  if (!platform || !platform->CanRateGame() || _askedForRating || !goodMoment ||
      Settings::GetInt(kAskForRatingKey, 1) == 0) {
    co_return;
  }
  _askedForRating = true;
  MessageBox::Show({.title = Localize("Rate Us Title"),
                    .message = Localize("Rate Us Message"),
                    .icon = LootFactory::GetIcon(StatBonusType::Fame),
                    .buttonText = {Localize("Rate"), Localize("Later"), Localize("No Thanks")},
                    .optionSelectedCallback = OnRatingMessageBoxOptionSelected});
  // Holds Celebrate back until the box is closed, so that the night does not fall behind it.
  co_await WaitWhile(MessageBox::IsOpenAndBlocking);
}

}  // namespace bw
