/*
 * Takes a character through the move to its controller's target node, then through a combat and a
 * possible flight from it. Move either settles the character at once or starts Walk, and both lead
 * to ArriveAt, which changes the host node and raises MoveComplete. DoAction opens the combat
 * event and waits for it to close. Fighters with a new target then move once more, and the action
 * is reported complete when the last of them has arrived. TryDamageNode separately wears down the
 * improvement on the host node.
 */
#include "characters/controllers/jump_controller.h"
#include "characters/player.h"
#include "core/audio/sound_effects_controller.h"
#include "core/game_manager.h"
#include "encounters/event_view.h"
#include "engine/base/log.h"
#include "loot/callouts/callout_host.h"
#include "loot/loot_factory.h"
#include "places/improvements/town_improvement.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr float kWalkTime = 0.3F;
constexpr float kBlowVolume = 0.2F;
constexpr float kBlowCalloutTime = 0.5F;

}  // namespace

Node* Character::HostNode() const { return _hostNode; }

void Character::SetHostNode(Node* node) {
  if (node == _hostNode) return;
  if (_hostNode) _hostNode->RemoveCharacter(*this);
  // Set before AddCharacter, so the new node already finds itself as the host if it asks the
  // character.
  _hostNode = node;
  if (node) node->AddCharacter(*this, /*moveCharacter=*/false, /*initialize=*/true);
}

WorldArea* Character::HostWorldArea() const { return _hostNode ? _hostNode->HostWorldArea() : nullptr; }

// Needs a host node, unlike HostWorldArea, which gives null without one.
Coords Character::WorldAreaCoords() const { return _hostNode->WorldAreaCoords(); }

CharacterControllerAI* Character::ControllerAI() const {
  return dynamic_cast<CharacterControllerAI*>(_controller);
}

void Character::Move() {
  _walk.Stop();
  MoveStarted.Raise(this);

  Node* target = _controller->TargetNode();
  const auto isShown = [](const Node* node) { return node && node->Object().ActiveSelf(); };
  // The hero is shown wherever he goes; others are shown if either end of their move is visible,
  // so they can be seen entering or leaving the fog.
  Object().SetActive(IsPlayer() || isShown(_hostNode) || isShown(target));

  const auto* jumper = dynamic_cast<JumpController*>(_controller);
  if (jumper && target && jumper->IsJumpingThisTurn()) {
    _hostNode->PlayEffect("FX/TransformSmoke2");
    target->PlayEffect("FX/TransformSmoke2");
  }
  // Jumpers, characters that stay and hidden ones skip the walk. ArriveAt still runs for them,
  // since MoveComplete must be raised for every move that ends.
  if (jumper || !target || target == _hostNode || !IsActive()) return ArriveAt(target);

  const float way = target->Position().x - Position().x;
  if (way != 0) SetFacingLeft(way < 0);
  // The turn waits for this walk, so the manager runs it: it must end even if the fog closes over the walker.
  _walk = GameManager::Instance().StartRoutine(Walk(this, target->Position()));
}

Routine Character::Walk(Ref<Character> self, Vec2 destination) {
  if (self->IsPlayer()) SoundEffectsController::PlayRandomFootStepSound();
  self->SetMoving(true);
  co_await Tween(kWalkTime, [self, start = self->Position(), destination](float t) {
    if (self) self->Object().SetPosition(Lerp(start, destination, t));
  });
  // The walker may be gone after the wait, so the reference is tested again before use.
  if (!self) co_return;
  Node* target = self->_controller->TargetNode();
  // The place may have been replaced by another on the way.
  if (!target && self->HostWorldArea()) target = self->HostWorldArea()->GetNodeAtPosition(destination);
  self->ArriveAt(target);
}

void Character::ArriveAt(Node* target) {
  SetMoving(false);
  // Without a target, or when dead, the character keeps its node, but MoveComplete is still raised
  // below.
  if (target && !Dead()) {
    SetHostNode(target);
    Object().SetPosition(target->Position());
  }
  MoveComplete.Raise(this);
}

void Character::DoAction() {
  if (Dead()) return ReportActionComplete();
  Log::Info("In Character.DoAction for {}", ToString());
  EventView& view = GameManager::Instance().GetEventView();
  // Subscribed before the event starts, so that no change of its active state is missed.
  _combatWatch = view.ActiveChanged.Subscribe(this, &Character::OnCombatEventActiveChanged);
  view.StartEvent(EventType::Combat, this);
}

// Both fighters were held on their node, so a target elsewhere can only have come from the combat.
bool Character::MustFlee() const {
  const Node* target = _controller->TargetNode();
  return !Dead() && target && target != _hostNode;
}

void Character::OnCombatEventActiveChanged(bool active) {
  if (active) return;
  _combatWatch.Cancel();

  std::vector<Character*> fleeing{this, &ThePlayer()};
  std::erase_if(fleeing, [](const Character* fighter) { return !fighter->MustFlee(); });
  if (fleeing.empty()) return ReportActionComplete();

  // A flight can end inside Move, so all are counted first.
  _fleeingCount = static_cast<int>(fleeing.size());
  for (Character* fighter : fleeing) {
    fighter->MoveComplete.Once(this, &Character::FleeComplete);
    fighter->Move();
  }
}

void Character::FleeComplete() {
  // With two fleeing, the count goes 2, 1, 0 and only the second arrival reports.
  if (--_fleeingCount == 0) ReportActionComplete();
}

void Character::TryDamageNode() {
  const int damage = _abilities.NodeDamageValue;
  LifespanTracker* life = HostImprovementLife();
  if (damage == 0 || !life) return;

  HostWorldArea()->Open(WorldAreaCoords());
  const LootPtr loss = LootFactory::Create(StatBonusType::Lifespan, -damage);
  Callout& callout = GameManager::Instance().WorldCalloutHost().Add(loss);
  callout.GrowUp(Object());
  callout.Object().DestroyAfter(kBlowCalloutTime);
  PlayAttack();
  SoundEffectsController::Play(SoundType::Dmg2, kBlowVolume);
  // The loss is stored as a negative change: a damage of 3 shows a callout of -3 and adds -3 to
  // the lifespan.
  life->AddLifespan(-damage);
}

LifespanTracker* Character::HostImprovementLife() const {
  // Null stands for nothing to damage: no host node, a build location, or a node without an
  // improvement.
  if (!_hostNode || _hostNode->Type() == NodeType::BuildLocation) return nullptr;
  const TownImprovement* improvement = _hostNode->GetTownImprovement();
  return improvement ? improvement->Life() : nullptr;
}

}  // namespace bw
