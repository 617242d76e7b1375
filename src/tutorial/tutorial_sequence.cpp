#include "tutorial/tutorial_sequence.h"

#include "characters/character_factory.h"
#include "characters/controllers/character_controller_human.h"
#include "characters/player.h"
#include "core/game_control.h"
#include "core/game_manager.h"
#include "encounters/combat/combat_event.h"
#include "encounters/event_view.h"
#include "encounters/town/mating_game.h"
#include "encounters/town/town_event.h"
#include "engine/text/localization.h"
#include "loot/loot_factory.h"
#include "places/clearable/forest.h"
#include "tutorial/tutorial_arrow.h"
#include "tutorial/tutorial_town.h"
#include "tutorial/tutorial_world.h"
#include "ui_kit/message_box.h"
#include "ui_kit/toaster.h"

namespace bw {
namespace {

Node* CellBesideHero(Coords offset) {
  return ThePlayer().HostWorldArea()->GetNodeAt(ThePlayer().WorldAreaCoords() + offset);
}

}  // namespace

void TutorialSequence::Initialize() {
  GetWorld().TutorialSkipped.Subscribe(this, &TutorialSequence::OnSkipped);
  ThePlayer().HumanController().TargetNodeChanged.Subscribe(this, &TutorialSequence::OnPlayerTargetChanged);
}

TutorialWorld& TutorialSequence::GetWorld() const { return *Object().GetInParents<TutorialWorld>(); }

WorldArea& TutorialSequence::Area() const { return *Object().Get<WorldArea>(); }

TutorialTown& TutorialSequence::GetTown() const { return *Area().FindNode<TutorialTown>(); }

TutorialArrow& TutorialSequence::Arrow() const { return GetWorld().Arrow(); }

CombatEvent& TutorialSequence::Combat() {
  return GameManager::Instance().GetEventView().GetEvent<CombatEvent>();
}

TownEvent& TutorialSequence::TownVisit() {
  return GameManager::Instance().GetEventView().GetEvent<TownEvent>();
}

Node& TutorialSequence::EastCell() { return *CellBesideHero({1, 0}); }

void TutorialSequence::Tell(std::string_view title, std::string_view message, const Sprite* icon, Step then) {
  MessageBox::Show({.title = Localize(title),
                    .message = Localize(message),
                    .icon = icon,
                    // Where it leaves the hero in view; in a town, it is the foot of the screen that matters.
                    .low = !TownVisit().Visible(),
                    .closedCallback = [self = Ref(this), then = std::move(then)] {
                      if (self && then) then();
                    }});
}

void TutorialSequence::Hint(std::string_view title, std::string_view message, const Sprite* icon) {
  MessageBox::ShowPassive(Localize(title), Localize(message), icon);
}

std::string_view TutorialSequence::ForThisDevice(std::string_view desktopTerm, std::string_view mobileTerm) {
  return GameControl::IsMobile() ? mobileTerm : desktopTerm;
}

void TutorialSequence::AllowOnlyEast() { GameManager::Instance().SetForcedPlayerTarget(&EastCell()); }

// No single move reaches a diagonal neighbour.
void TutorialSequence::HoldHero() { GameManager::Instance().SetForcedPlayerTarget(CellBesideHero({1, 1})); }

void TutorialSequence::FreeHero() { GameManager::Instance().SetForcedPlayerTarget(nullptr); }

void TutorialSequence::ShowDisallowedAction() const {
  GameManager::Instance().GetToaster().Show({.title = Localize("Tutorial"),
                                             .description = Localize(_refusal),
                                             .icon = IconSkin::GetIcon(IconType::MessageBasic)});
}

// By the hero's state and not by the property's name: a view that binds to the hero has every property
// announced, changed or not.
void TutorialSequence::WhenHero(std::function<bool()> condition, Step step) {
  const auto watch = std::make_shared<Subscription>();
  *watch = ThePlayer().PropertyChanged.Subscribe(this, [=] {
    if (!condition()) return;
    watch->Cancel();
    step();
  });
}

void TutorialSequence::FillForests(StatBonusType stat, int value) const {
  for (Forest* forest : Area().FindNodes<Forest>()) forest->SetLoot(LootFactory::Create(stat, value));
}

void TutorialSequence::EndTutorial() {
  MessageBox::Close();
  Arrow().Hide();
  EventView& view = GameManager::Instance().GetEventView();
  if (!view.Active()) return TutorialEnded();
  view.ActiveChanged.Once(this, &TutorialSequence::TutorialEnded);
  view.ForceClose();
}

void TutorialSequence::OnSkipped() {
  Player& player = ThePlayer();
  // No lesson must take the making of a new hero for its cue.
  player.PropertyChanged.Unsubscribe(this);
  for (const EquipmentSlot slot : kEnumValues<EquipmentSlot>) player.RemoveEquipment(ToInt(slot));
  // The gender first, as the new name goes by it.
  CharacterFactory::RanomizeCharacter(player, CharacterType::All);
  player.Reset();
  EndTutorial();
}

// The turn loop has heard of the move first: if it is still waiting, it has refused it.
void TutorialSequence::OnPlayerTargetChanged(Node* target) const {
  const GameManager& game = GameManager::Instance();
  if (!target || !game.ForcedPlayerTarget() || !game.WaitingForPlayerMove()) return;
  if (!_refusal.empty()) ShowDisallowedAction();
  ThePlayer().Controller().SetTargetNode(nullptr);
}

void TutorialSequence::TutorialEnded() {
  GameManager& game = GameManager::Instance();
  // Nothing that was rigged for a lesson may reach into the real game.
  FreeHero();
  game.SetTutorialBusy(false);
  Combat().SetForcePlayerWin(false);
  TownVisit().GetMatingGame().SetBlockMoney(false);

  GameControl::Instance().Tutorial = false;
  Tell("TUTORIAL COMPLETE!", "TUTORIAL COMPLETE! Message", IconSkin::GetIcon(IconType::CheckMark));
  game.StartGameWorld();
  GetWorld().Object().Destroy();
}

}  // namespace bw
