/*
 * Keeps one flag, _chasingPlayer, in step with what the player carries, whether the dragon lives,
 * and whether both are in the same area. Item changes, the dragon's death, a refresh of its moves
 * and a load all lead to RefreshChasingPlayer, which sets the bubbles, switches the destination on
 * or off and may queue the roar. DoAction looks at the flag again before it starts the cinematic.
 * OnCreate must run first, because the refresh uses both bubbles without a check.
 */
#include "characters/controllers/dragon_controller.h"

#include "characters/player.h"
#include "core/audio/sound_effects_controller.h"
#include "core/camera/cinematic.h"
#include "core/game_manager.h"
#include "engine/render/sprite_renderer.h"
#include "loot/loot_factory.h"
#include "world/fog/clouds.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr Vec2 kBubblePosition{0, 0.95F};
// The cloud lies above its trail of small bubbles.
constexpr Vec2 kWishPosition{0, 0.06F};
constexpr float kWishScale = 0.72F;
// Over every row of places.
constexpr int kBubbleOrder = 20000;

constexpr float kPauseBeforeRoar = 0.2F;
constexpr float kRoarTime = 2;

SceneObject& AddBubble(SceneObject& dragon, std::string name, EquipmentType wish) {
  SceneObject& bubble = dragon.AddChild(std::move(name));
  bubble.SetActive(false);
  bubble.SetLocalPosition(kBubblePosition);
  bubble.Add<SpriteRenderer>(Sprites::Get("bosses/thought_bubble"), kBubbleOrder);
  SceneObject& icon = bubble.AddChild("Wish");
  icon.SetLocalPosition(kWishPosition);
  icon.SetScale(kWishScale);
  icon.Add<SpriteRenderer>(LootFactory::GetIcon(wish), kBubbleOrder + 1);
  return bubble;
}

void SetSortingLayer(const SceneObject& object, SortingLayer layer) {
  for (Graphic* graphic : object.GetAllInChildren<Graphic>()) graphic->SetSortingLayer(layer);
}

}  // namespace

void DragonController::OnCreate() {
  CharacterControllerAI::OnCreate();
  _idolBubble = &AddBubble(Object(), "Idol Bubble", EquipmentType::Idol);
  _boneBubble = &AddBubble(Object(), "Bone Bubble", EquipmentType::Bone1);
  GetCharacter().Died.Subscribe(this, [this] { RefreshChasingPlayer(/*triggerAction=*/false); });
}

void DragonController::WatchPlayer() {
  ThePlayer().PropertyChanged.Subscribe(this, [this](std::string_view property, const std::any& /*value*/) {
    if (property == "Item1" || property == "Item2") RefreshChasingPlayer(/*triggerAction=*/true);
  });
}

void DragonController::RefreshChasingPlayer(bool triggerAction) {
  const Player& player = ThePlayer();
  const bool hasIdol = player.HasEquipment(EquipmentType::Idol);
  const bool hasBone = player.HasEquipment(EquipmentType::Bone1) || player.HasEquipment(EquipmentType::Bone2);
  const bool nearby = !GetCharacter().Dead() && player.HostWorldArea() == GetCharacter().HostWorldArea();
  const bool chasing = nearby && (hasIdol || hasBone);

  // The idol takes precedence: a player with both an idol and a bone lights only the idol bubble.
  // The bubbles are set before the early return below, because swapping an idol for a bone changes
  // the bubble but not the chase.
  _idolBubble->SetActive(chasing && hasIdol);
  _boneBubble->SetActive(chasing && !hasIdol);
  // The exchange stores the new state and yields the old one, so only a start or an end of the
  // chase gets past this line, and one chase queues one roar.
  if (chasing == std::exchange(_chasingPlayer, chasing)) return;
  SetUseDestination(chasing);
  if (chasing && triggerAction) GameManager::Instance().AddAction(*this, kUrgentPriority);
}

void DragonController::RefreshPossibleMoves(bool mustMove, bool includeBorderPaths) {
  // WatchPlayer reacts to item changes only; a player who enters or leaves the area is noticed
  // here. The destination is then set anew on each refresh, since the player moves.
  RefreshChasingPlayer(/*triggerAction=*/true);
  if (_chasingPlayer) SetDestination(ThePlayer().WorldAreaCoords());
  CharacterControllerAI::RefreshPossibleMoves(mustMove || _chasingPlayer, includeBorderPaths);
}

void DragonController::LoadConnections(BinaryReader& reader, int saveFileVersion) {
  CharacterControllerAI::LoadConnections(reader, saveFileVersion);
  // The flag is not saved and starts as false, so a chase that was under way counts as a new one
  // here. Passing false restores it without another roar.
  RefreshChasingPlayer(/*triggerAction=*/false);
  WatchPlayer();
}

void DragonController::DoAction() {
  // The dragon may have died, or lost interest, while it waited in the queue.
  if (!_chasingPlayer) return ReportActionComplete();
  Object().SetActive(true);
  RunAction(ShowDragonWantsIdol());
}

Routine DragonController::ShowDragonWantsIdol() {
  Character& dragon = GetCharacter();
  WorldArea& area = *dragon.HostWorldArea();
  const Coords cell = dragon.WorldAreaCoords();
  // Remembered so that a cell that was under clouds is covered again after the scene.
  const bool wasOpen = area.GetClouds().IsOpen(cell);
  area.Open(cell);
  // The dragon and its thought reach beyond the one cell that is open.
  SetSortingLayer(Object(), SortingLayer::Overlay);

  Cinematic cinematic;
  co_await cinematic.FlyTo(dragon.Position());
  area.GetNodeAt(cell)->PlayEffect("FX/QuestDiscoveredFX");
  co_await Seconds(kPauseBeforeRoar);
  dragon.PlayAttack();
  SoundEffectsController::PlayBossSound(dragon.BossClass());
  co_await Seconds(kRoarTime);

  SetSortingLayer(Object(), SortingLayer::Default);
  area.GetClouds().SetOpen(cell, wasOpen);
  co_await cinematic.End();
}

}  // namespace bw
