/*
 * Ties characters and loot to one place on the map: each gets the node as its host and a drawing
 * order counted from the node's own. The words shown to the player are put together from the
 * template's keys, the translations and, for some kinds, a random name. The hosting area must be
 * set before a character is added or coordinates are asked for. Loot is added and removed through
 * two central functions, which announce LootChanged once the list is up to date.
 */
#include "world/nodes/node.h"

#include "characters/character.h"
#include "characters/controllers/character_controller.h"
#include "characters/lifespan_tracker.h"
#include "characters/name_factory.h"
#include "core/audio/sound_effects_controller.h"
#include "core/game_manager.h"
#include "core/holiday.h"
#include "engine/base/log.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/localization.h"
#include "hud/action_bar.h"
#include "loot/loot_factory.h"
#include "loot/loot_host.h"
#include "loot/loot_producer.h"
#include "places/clearable/node_cleared_handler.h"
#include "places/improvements/town_improvement.h"
#include "quests/quest.h"
#include "ui_kit/scaler.h"
#include "ui_kit/sliding_panel.h"
#include "world/world_area.h"

namespace bw {
namespace {

// Drawing orders, counted from the node's own.
constexpr int kPictureOrder = -1;
constexpr int kOrderPerCharacter = 30;
constexpr int kEffectOrder = 100;
constexpr int kPlayerOrder = 300;
constexpr int kLootOrder = 500;

// A place without a Halloween term keeps its usual one on that day too, and the calendar is not
// asked at all. The result refers to one of the arguments, so the callers pass strings of the
// template, which outlive the call.
const std::string& TermForToday(const std::string& usual, const std::string& halloween) {
  return !halloween.empty() && HolidayHelper::CurrentHoliday() == Holiday::Halloween ? halloween : usual;
}

}  // namespace

Node::Node(const NodeTemplate& nodeTemplate) : _template(nodeTemplate), _enterable(nodeTemplate.enterable) {}

void Node::OnCreate() {
  _renderer = Object().Get<SpriteRenderer>();
  _scaler = Object().Get<Scaler>();
  if (_template.life) _life = Object().Get<LifespanTracker>();
  if (_template.cleared) _clearedHandler = Object().Get<NodeClearedHandler>();
  if (_template.producer) _producer = Object().Get<LootProducer>();
  if (_template.improvement) _improvement = Object().Get<TownImprovement>();
  // The random name is kept as the object's own name. GetName reads it from there, SaveObjects
  // stores it, and LoadObjects replaces it with the saved one.
  if (_template.addRandomName) Object().SetName(NameFactory::GenerateName(NameType::HEROLAST));
}

void Node::OnDestroy() { Destroyed.Raise(this); }

void Node::Initialize() { Initialized.Raise(this); }

Coords Node::WorldAreaCoords() const { return _hostWorldArea->PositionToCoords(Position()); }

std::string Node::ToString() const {
  return Format("{0}: Name={1}, Coords={2}", std::string(EnumName(Type())), Object().Name(),
                _hostWorldArea ? WorldAreaCoords().ToString() : "none");
}

std::string Node::GetName() const {
  std::string typeName = GetTypeName();
  // The random name is left out as soon as the place counts as a town improvement, which a
  // subclass may decide for itself.
  if (!_template.addRandomName || IsTownImprovement()) return typeName;
  try {
    return Format(Localize("Name Type Template"), Object().Name(), typeName);
  } catch (const FormatError& error) {
    // A translation with faulty placeholders costs only the random name: the kind's name is shown
    // and the keys are logged.
    Log::Warning("{}\nNode name format failed. Type == {}, Key == {}, Name Template == {}", error.what(),
                 Type(), NameKey(), typeName);
    return typeName;
  }
}

std::string Node::NameKey() const { return TermForToday(_template.nameKey, _template.halloweenNameKey); }

std::string Node::DescriptionKey() const {
  return TermForToday(_template.descriptionKey, _template.halloweenDescriptionKey);
}

std::string Node::GetTypeName() const { return Localize(NameKey()); }

std::string Node::GetDescription() const {
  const std::vector<FormatArg> args = GetDescriptionArgs();
  std::string text = Localize(DescriptionKey());
  try {
    // Without arguments the text is not formatted at all, so braces in it are shown as they are.
    return args.empty() ? text : FormatList(text, args);
  } catch (const FormatError& error) {
    Log::Warning("{}\nNode description format failed. Type == {}, Key == {}, Description == {}", error.what(),
                 Type(), DescriptionKey(), text);
    return text;
  }
}

std::string Node::GetEnterText() const {
  return Localize(_template.enterTextKey.empty() ? "Enter" : _template.enterTextKey);
}

const Sprite* Node::InspectionSprite() const {
  // A place without a picture of its own shows its area's icon, for which it must already have an
  // area.
  const Sprite* sprite = _renderer->GetSprite();
  return sprite ? sprite : _hostWorldArea->Skin().icon;
}

// The renderer sits one below the node's order, and this undoes what SetSortingOrder does: order
// 10 puts the renderer at 9, and 9 + 1 reads as 10 again.
int Node::SortingOrder() const { return _renderer->SortingOrder() - kPictureOrder; }

void Node::SetSortingOrder(int order) { _renderer->SetSortingOrder(order + kPictureOrder); }

SceneObject& Node::PlayEffect(std::string_view path, float destroyTime) {
  ParticleSystem& effect = SpawnEffect(path, Object());
  effect.SetSortingOrder(SortingOrder() + kEffectOrder);
  if (destroyTime >= 0) effect.Object().DestroyAfter(destroyTime);
  return effect.Object();
}

void Node::SetActive(bool active) {
  Object().SetActive(active);
  // A copy, because hiding a character ends its walk, and whoever waits for that may move it.
  for (Character* character : std::vector(_characters)) {
    if (!character->IsPlayer()) character->Object().SetActive(active);
  }
}

void Node::OnDiscovered() {
  if (!_quest) return;
  // Cells can be opened more than once, so the effect depends on the quest's own flag, which is
  // still unset only the first time.
  if (!_quest->Discovered()) PlayEffect("FX/QuestDiscoveredFX");
  _quest->SetDiscovered(true);
}

void Node::PlayerEnters() {
  SoundEffectsController::Play(SoundType::DoorOpen);
  GameManager::Instance().GetActionBar().GetSlidingPanel().SetOpen(false);
}

void Node::AddCharacter(Character& character, bool moveCharacter, bool initialize) {
  // A character that already stands here is neither listed twice nor moved; only the drawing
  // orders are set again.
  if (std::ranges::find(_characters, &character) == _characters.end()) {
    _characters.push_back(&character);
    character.SetHostNode(this);
    // The hero is shown even on a hidden node; everybody else follows the node, as in SetActive.
    character.Object().SetActive(character.IsPlayer() || Object().ActiveSelf());
    _hostWorldArea->AddCharacter(character, initialize);
    // Otherwise the character belongs to this node but keeps its position and its target.
    if (moveCharacter) {
      character.Object().SetPosition(Position());
      character.Controller().SetTargetNode(this);
    }
  }
  RefreshCharacterSortingOrders();
}

// Only the list and the drawing orders change: the character keeps its host node until another one
// is set. For somebody who is not listed nothing is removed.
void Node::RemoveCharacter(Character& character) {
  std::erase(_characters, &character);
  RefreshCharacterSortingOrders();
}

void Node::RefreshCharacterSortingOrders() {
  int order = SortingOrder();
  for (Character* character : _characters) {
    // The hero's slot still counts. With the node at order 10, a townsman, the hero and a second
    // townsman get 10, 310 and 70.
    character->SetSortingOrder(character->IsPlayer() ? SortingOrder() + kPlayerOrder : order);
    order += kOrderPerCharacter;
  }
}

bool Node::CharacterCanMoveTo(const Character* /*character*/) const { return Type() != NodeType::Border; }

void Node::AddLoot(LootHost& host) {
  if (!host.GetLoot() || std::ranges::find(_lootHosts, &host) != _lootHosts.end()) return;
  // On the list before the loot hears of its node, so that whoever reacts to that finds the host
  // here and can remove it.
  _lootHosts.push_back(&host);
  host.Object().SetParent(Object());
  host.Renderer().SetSortingOrder(SortingOrder() + kLootOrder);
  host.GetLoot()->SetHostNode(this);
  LootChanged.Raise();
}

LootHost* Node::AddLoot(LootPtr loot) {
  if (!loot) return nullptr;
  // Whoever watches the loot may take it away again at once.
  const Ref<LootHost> host = &LootFactory::CreateHost(std::move(loot));
  AddLoot(*host);
  return host;
}

void Node::RemoveLoot(const LootPtr& loot) {
  // If nothing matches, the index equals the size of the list, and RemoveLoot(int) ignores it. The
  // overload for a host relies on the same check.
  RemoveLoot(static_cast<int>(std::ranges::find(_lootHosts, loot, &LootHost::GetLoot) - _lootHosts.begin()));
}

void Node::RemoveLoot(const LootHost& host) {
  RemoveLoot(static_cast<int>(std::ranges::find(_lootHosts, &host) - _lootHosts.begin()));
}

void Node::RemoveLoot(int index) {
  if (index < 0 || index >= std::ssize(_lootHosts)) return;
  // Off the list first, because those who watch the loot or its host may change the list.
  LootHost& host = *_lootHosts[index];
  _lootHosts.erase(_lootHosts.begin() + index);
  host.GetLoot()->SetHostNode(nullptr);
  host.Object().Destroy();
  LootChanged.Raise();
}

void Node::AddContents(Node& source) {
  // The source's list is emptied before anybody is told. AddCharacter is not used, so the area is
  // not told of these characters again, and they keep their positions and targets.
  for (Character* character : std::exchange(source._characters, {})) {
    _characters.push_back(character);
    character->SetHostNode(this);
  }
  RefreshCharacterSortingOrders();
  // Loot does go through AddLoot, because each host must become a child of this node's object
  // instead of the source's.
  for (LootHost* host : std::exchange(source._lootHosts, {})) AddLoot(*host);
}

}  // namespace bw
