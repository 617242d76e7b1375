/*
 * Conducts a visit to a town, from the hero's entrance to the departure of the hero or the child.
 * A first click on an option selects it and a second one on a mate proposes; keys and the proposal
 * button end in the same methods. One routine slot holds the current walk, wedding or exit, so
 * starting another replaces it. Marry locks the input and then runs the hand-over step by step.
 * CleanUp returns the remaining mates to their town and destroys the parents.
 */
#include "encounters/town/town_event.h"

#include "characters/player.h"
#include "core/audio/sound_effects_controller.h"
#include "core/game_manager.h"
#include "encounters/town/mating_game.h"
#include "places/towns/town.h"
#include "ui_kit/sliding_panel.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr float kEntranceSpeed = 16;
constexpr float kStrollSpeed = 12;

}  // namespace

void TownEvent::StartSequence(IActionable* source) {
  EventSequence::StartSequence(source);
  // The cast to a reference throws if the source is not a town.
  _hostTown = &dynamic_cast<Town&>(*source);
  _selectedOption = TownSquare::kNoOption;
  SetBackgroundSprites(_hostTown->HostWorldArea()->Skin().townBackground);
  _square->Show(*_hostTown);
  _hud->Show(*_hostTown);
  _exitSign->SetVisible(true);
  ThePlayer().Object().BringToFront();
  RunPlayer(TownSquare::kPlayerWait, kEntranceSpeed);
}

void TownEvent::OnOptionClicked(int index) {
  if (!Interactable() || !IsOption(index)) return;
  if (index != _selectedOption) {
    Select(index);
  } else if (index != TownSquare::kBuilding) {
    // Clicking mate 0 twice selects and then proposes. The building can be selected but not
    // proposed to.
    Propose();
  }
}

void TownEvent::DoSelectedAction() { OnOptionClicked(_selectedOption); }

void TownEvent::OnExitSignClicked() {
  // Raised even when the hero may not leave, so listeners hear of the click itself.
  ExitSignClicked.Raise();
  if (!Interactable() || !_playerCanFlee) return;
  SoundEffectsController::PlayRandomFootStepSound();
  _selectedOption = TownSquare::kNoOption;
  _square->Highlight(_selectedOption);
  Restart(_optionRoutine, Leave());
}

void TownEvent::OnCreate() {
  EventSequence::OnCreate();
  _square = &Stage().Props().Add<TownSquare>("Square", Stage());
  _square->OptionClicked.Subscribe(this, &TownEvent::OnOptionClicked);
  _exitSign = &AddExitSign();
  _hud.emplace(TopRow(), Stage().Foreground(), BottomRow());
  _hud->ProposeButton().Clicked.Subscribe(this, &TownEvent::DoSelectedAction);
  // The building is where the contents of the turned cards fly to.
  _matingGame = &Add<MatingGame>("MatingGameUI", _square->Building());
  _wedding.emplace(Stage(), *_square, *_hud);
  _handOver.emplace(Stage(), *_square);
}

void TownEvent::PlaySequence() { OnOptionClicked(0); }

void TownEvent::CleanUp() {
  EventSequence::CleanUp();
  _playerCanFlee = true;
  _matingGame->GetSlidingPanel().SetOpen(false, /*animate=*/false);
  // The mates belong to the town and go back under its object, hidden. A married mate has been
  // taken off this list by Marry and goes with DestroyParents.
  for (Hero* mate : _hostTown->Mates()) {
    if (!mate) continue;
    mate->Object().SetActive(false);
    mate->Object().SetParent(_hostTown->Object());
  }
  _handOver->DestroyParents();
}

void TownEvent::MoveSelection(int step) {
  // Steps over empty stands and stops at either end without wrapping round. The step must not be
  // 0, or the loop might not end.
  for (int option = _selectedOption + step; option >= 0 && option <= TownSquare::kBuilding; option += step) {
    if (IsOption(option)) return Select(option);
  }
}

bool TownEvent::IsOption(int index) const { return index == TownSquare::kBuilding || _square->MateAt(index); }

void TownEvent::Select(int option) {
  SoundEffectsController::PlayRandomFootStepSound();
  _selectedOption = option;
  Hero* mate = _square->MateAt(option);
  _square->Highlight(option);
  _hud->Select(*_hostTown, mate);
  mate ? mate->SetFacingLeft(true) : _square->PlayDoor();
  Restart(_optionRoutine, RunToSelectedOption());
}

void TownEvent::Propose() {
  Hero& mate = *_square->MateAt(_selectedOption);
  const bool inLove = _square->InLove(_selectedOption);
  // Ends the walk to the mate, so that it cannot move the hero away from the place set below.
  _optionRoutine.Stop();
  MateChosen.Raise();
  PlacePlayer(TownSquare::PlayerPosition(_selectedOption));
  mate.SetFacingLeft(inLove);
  if (inLove) {
    Restart(_optionRoutine, Marry(mate));
  } else {
    // A refusal leaves the input open, and the player can select someone else.
    ThePlayer().PlayRecoil();
  }
}

Routine TownEvent::RunToSelectedOption() {
  co_await RunPlayer(TownSquare::PlayerPosition(_selectedOption), kStrollSpeed);
  ThePlayer().SetFacingLeft(false);
}

Routine TownEvent::Marry(Hero& mate) {
  // Comes before the first wait. A click during the wedding would otherwise restart the routine
  // slot and cut this sequence off.
  SetInteractable(false);
  _exitSign->SetVisible(false);
  _hostTown->RemoveMate(mate);
  _handOver->Betroth(mate);
  co_await _wedding->Celebrate(*_hostTown, mate);

  // Retire makes the copy from which the next line deals, so the two cannot change places.
  _handOver->Retire(*_hostTown);
  _handOver->OpenMatingGame(*_matingGame, *_hostTown);
  MatingGameStarted.Raise();
  // The board closes itself once the traits have been offered, and its disappearance is the signal
  // to go on.
  co_await WaitWhile([this] { return _matingGame->Visible(); });

  co_await _handOver->GrowUp();
  NewGenerationStarted.Raise();
  co_await _handOver->SetOut();
  EndSequence();
}

Routine TownEvent::Leave() {
  co_await RunPlayer(kPlayerStart, kEntranceSpeed);
  EndSequence();
}

}  // namespace bw
