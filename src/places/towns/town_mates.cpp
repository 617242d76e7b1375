/*
 * Keeps a town's mates: fills the slots, sends mates away when they die or overstay, and shows the
 * count on a callout. RefreshMates does the filling and is also what a mate's death calls, so a
 * dead mate is replaced through the same path as an empty slot. New mates pass through CreateMate,
 * Welcome and Lodge. The position in _mates matters, since IsTavernSlot judges by index who is
 * rare and who leaves early.
 */
#include "characters/character_factory.h"
#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "core/game_manager.h"
#include "loot/callouts/callout.h"
#include "places/towns/town.h"
#include "ui_kit/scaler.h"

namespace bw {
namespace {

constexpr int kMateLifespan = 86;
// How long a mate waits for the hero.
constexpr int kResidentStay = 20;
constexpr int kTavernGuestStay = 5;
constexpr float kNoMatesAlpha = 0.5F;

void Dismiss(Hero* mate) {
  if (mate) mate->Object().Destroy();
}

}  // namespace

// Mates who are alive and within the limit keep their slots unless destroyCurrentMates is set. If
// the limit falls from 3 to 2, the mate at index 2 is dismissed before the resize drops the slot.
void Town::RefreshMates(bool destroyCurrentMates) {
  const std::size_t countBefore = _mates.size();
  const int slots = std::min(_mateCountLimit, kMaxMates);
  for (int i = 0; i < std::ssize(_mates); ++i) {
    if (destroyCurrentMates || i >= slots || (_mates[i] && _mates[i]->Dead())) Dismiss(_mates[i]);
  }

  _mates.resize(slots);
  for (int i = 0; i < slots; ++i) {
    // A slot is refilled if it reads null here, so the refill counts on a destroyed mate no longer
    // being seen through _mates.
    if (!_mates[i]) _mates[i] = &CreateMate(/*rare=*/IsTavernSlot(i) || _census.Count(NodeType::Wonder) > 0);
  }

  // Replacing mates within the same number of slots raises nothing.
  if (_mates.size() != countBefore) MateCountChanged.Raise(slots);
  RefreshMateCountCallout();
}

void Town::RemoveMate(Hero& mate) {
  // Unsubscribed first, so that the death of a mate who has left no longer refills this town. The
  // gap closes and later mates move down a slot.
  mate.Died.Unsubscribe(this);
  if (std::erase(_mates, &mate) > 0) MateCountChanged.Raise(static_cast<int>(_mates.size()));
}

void Town::DismissExpiredMates(int currentYear) {
  for (int i = 0; i < std::ssize(_mates); ++i) {
    const int stay = IsTavernSlot(i) ? kTavernGuestStay : kResidentStay;
    // With a start year of 100, a tavern guest goes from year 105 on and a resident from 120. The
    // slot is not refilled here.
    if (_mates[i] && currentYear >= _mates[i]->MateStartYear() + stay) Dismiss(_mates[i]);
  }
}

Hero& Town::CreateMate(bool rare) {
  const Gender gender = RollMateGender();
  Hero& mate = CharacterFactory::CreateHero(gender, CharacterType::All, /*randomize=*/true);
  if (_haunted) CharacterFactory::RanomizeCharacter(mate, gender, CharacterType::Ghost_Pirate);
  Welcome(mate);
  mate.Life().Initialize(kMateLifespan, RollMateAge());
  if (!rare) _colors.ApplyTo(mate);
  // The difficulty must be set before the requirement, which is rolled from it.
  mate.SetMateDifficulty(RollMateDifficulty(Level(), rare));
  mate.SetMateRequirement(RollMateRequirement(Culture(), Level(), mate.MateDifficulty()));
  GiveMateTraits(mate, *_townType, rare);
  return mate;
}

// For new mates. Loading calls Lodge directly, so a mate from a save is not given a new start
// year.
void Town::Welcome(Hero& mate) {
  mate.Initialize();
  mate.SetMateStartYear(GameManager::Instance().CurrentYear());
  Lodge(mate);
}

void Town::Lodge(Hero& mate) {
  mate.SetFacingLeft(true);
  mate.Died.Subscribe(this, [this] { RefreshMates(/*destroyCurrentMates=*/false); });
  mate.Object().SetActive(false);
  mate.Object().SetParent(Object());
}

bool Town::HasWillingMate() const {
  const Player& player = ThePlayer();
  return std::ranges::any_of(
      _mates, [&](const Hero* mate) { return mate && player.HasLoot(mate->GetMateRequirement(&player)); });
}

void Town::RefreshMateCountCallout() {
  if (!_mateCountCallout) return;
  _mateCountCallout->SetVisible(IsActive());
  if (!IsActive() || !GameManager::Exists()) return;
  _mateCountCallout->SetIconColor(kWhite.WithAlpha(_mates.empty() ? kNoMatesAlpha : 1));
  ShowOnCallout(static_cast<int>(_mates.size()), /*bounce=*/HasMonument() || HasWillingMate());
}

void Town::ShowOnCallout(int number, bool bounce) {
  _mateCountCallout->SetText(std::to_string(number));
  if (bounce) {
    _mateCountCallout->GetScaler().Bounce();
  } else {
    _mateCountCallout->GetScaler().Stop();
  }
}

}  // namespace bw
