#pragma once

#include <string>
#include <vector>

#include "core/coords.h"
#include "core/turn/actionable.h"
#include "engine/scene/scene_object.h"
#include "engine/text/format.h"
#include "loot/loot_types.h"
#include "quests/quest_types.h"
#include "world/nodes/node_template.h"

namespace bw {

class BinaryReader;
class BinaryWriter;
class Character;
class LifespanTracker;
class LootHost;
class LootProducer;
class NodeClearedHandler;
class Scaler;
class SpriteRenderer;
class TownImprovement;
class WorldArea;

// One place on the map, and the base of every kind of place. It keeps the characters and the loot that stand
// on it.
//
// The node factory also keeps one node of each kind that has no object and is never created, to ask it for
// its name and description. So GetTypeName and GetDescriptionArgs use what the constructor read from the
// template, and check for what only a placed node has.
class Node : public Component, public IActionable {
 public:
  explicit Node(const NodeTemplate& nodeTemplate);

  const NodeTemplate& Template() const { return _template; }
  NodeType Type() const { return _template.type; }
  bool Enterable() const { return _enterable; }
  void SetEnterable(bool enterable) { _enterable = enterable; }
  // Whether the build bar is offered here.
  virtual bool IsTownImprovement() const { return _template.townImprovement; }

  WorldArea* HostWorldArea() const { return _hostWorldArea; }
  void SetHostWorldArea(WorldArea* area) { _hostWorldArea = area; }
  Coords WorldAreaCoords() const;
  Vec2 Position() const { return Object().Position(); }

  const QuestPtr& GetQuest() const { return _quest; }
  void SetQuest(QuestPtr quest) { _quest = std::move(quest); }

  // Every placed node has these.
  SpriteRenderer& Renderer() const { return *_renderer; }
  Scaler& GetScaler() const { return *_scaler; }
  // Null unless the template carries one.
  LifespanTracker* Life() const { return _life; }
  NodeClearedHandler* ClearedHandler() const { return _clearedHandler; }
  LootProducer* Producer() const { return _producer; }
  TownImprovement* GetTownImprovement() const { return _improvement; }

  // Words and looks.
  virtual std::string GetName() const;
  virtual std::string GetTypeName() const;
  std::string GetDescription() const;
  virtual std::string GetEnterText() const;
  virtual const Sprite* InspectionSprite() const;
  int SortingOrder() const;
  virtual void SetSortingOrder(int order);
  // Plays "FX/…" on the node; a negative time leaves the effect for the caller to destroy.
  SceneObject& PlayEffect(std::string_view path, float destroyTime = 1.5F);
  // Shows or hides the node and everybody on it but the player's hero.
  void SetActive(bool active);

  // Who stands here, in drawing order. A character leaves the list before it is destroyed.
  const std::vector<Character*>& Characters() const { return _characters; }
  void AddCharacter(Character& character, bool moveCharacter, bool initialize);
  void RemoveCharacter(Character& character);
  void RefreshCharacterSortingOrders();
  virtual bool CharacterCanMoveTo(const Character* character) const;

  // What lies here.
  const std::vector<LootHost*>& LootHosts() const { return _lootHosts; }
  void AddLoot(LootHost& host);
  LootHost* AddLoot(LootPtr loot);
  void RemoveLoot(const LootPtr& loot);
  void RemoveLoot(const LootHost& host);
  void RemoveLoot(int index);

  // Takes over the characters and the loot of the node that this one replaces.
  void AddContents(Node& source);

  // Right after the node is placed, but not when it is loaded.
  virtual void Initialize();
  // Each time its cell is opened.
  virtual void OnDiscovered();
  virtual void OnNewGenerationStarted() {}
  // The enter button.
  virtual void PlayerEnters();
  bool HasAction() override { return false; }
  void DoAction() override { ReportActionComplete(); }

  virtual void SaveObjects(BinaryWriter& writer) const;
  virtual void LoadObjects(BinaryReader& reader, int saveFileVersion);
  virtual void SaveConnections(BinaryWriter& writer) const;
  virtual void LoadConnections(BinaryReader& reader, int saveFileVersion);

  std::string ToString() const override;

  Event<Node*> Destroyed;
  Event<Node*> Initialized;
  Event<> LootChanged;

 protected:
  // The terms of its name and its description, for today.
  virtual std::string NameKey() const;
  virtual std::string DescriptionKey() const;
  // What fills the places of the description.
  virtual std::vector<FormatArg> GetDescriptionArgs() const { return {}; }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  const NodeTemplate& _template;
  bool _enterable;
  WorldArea* _hostWorldArea = nullptr;
  QuestPtr _quest;
  std::vector<Character*> _characters;
  std::vector<LootHost*> _lootHosts;
  SpriteRenderer* _renderer = nullptr;
  Scaler* _scaler = nullptr;
  LifespanTracker* _life = nullptr;
  NodeClearedHandler* _clearedHandler = nullptr;
  LootProducer* _producer = nullptr;
  TownImprovement* _improvement = nullptr;
};

}  // namespace bw
