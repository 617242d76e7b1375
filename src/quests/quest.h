#pragma once

#include <optional>
#include <string>

#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "quests/quest_types.h"
#include "world/nodes/node_type.h"

namespace bw {

class BinaryReader;
class BinaryWriter;
class Data;

// What every quest of one type starts from: a table of assets/data/quests.toml, which explains the keys.
struct QuestTemplate {
  explicit QuestTemplate(const Data& table);

  QuestType type;
  std::string nameKey;
  std::string descriptionKey;
  const Sprite* icon;
  int fameReward;
  bool addToWindow = true;
  bool resetsOnNewGeneration = true;
  bool oneTimeOnly = false;
  NodeType nodeType = NodeType::Empty;
};

// A goal with a reward in fame, which the quest manager pays when it becomes complete. A plain quest is
// completed by the place where its goal is reached; the other kinds watch for that themselves.
class Quest : public Trackable, public std::enable_shared_from_this<Quest> {
 public:
  explicit Quest(const QuestTemplate& questTemplate)
      : _template(questTemplate), _fameReward(questTemplate.fameReward) {}
  Quest(const Quest&) = delete;

  const QuestTemplate& Template() const { return _template; }
  QuestType Type() const { return _template.type; }
  const Sprite* Icon() const { return _template.icon; }
  std::string GetName() const;
  virtual std::string GetDescription() const;
  // Tells apart the quests of one name in an area, counting from 1; 0 for none.
  int Index() const { return _index; }
  void SetIndex(int index) { _index = index; }

  int FameReward() const { return _fameReward; }
  void SetFameReward(int fame) { _fameReward = fame; }
  // What completion pays this time: the usual reward, unless it was raised since the last reset.
  int CurrentFameReward() const { return _currentFameReward.value_or(_fameReward); }
  void SetCurrentFameReward(int fame) { _currentFameReward = fame; }

  bool Discovered() const { return _discovered; }
  void SetDiscovered(bool discovered);
  // Whether it has changed since the player last looked at it.
  bool NewInfo() const { return _newInfo; }
  void SetNewInfo(bool newInfo);
  // A one-time quest stays complete.
  bool Complete() const { return _complete; }
  void SetComplete(bool complete);

  // Lets it be completed, and paid, again.
  virtual void Reset();

  Event<Quest*> DicoveredChanged;
  Event<Quest*> NewInfoChanged;
  Event<Quest*> CompleteChanged;

  // Loading raises no event.
  virtual void SaveObjects(BinaryWriter& writer) const;
  virtual void LoadObjects(BinaryReader& reader, int saveFileVersion);
  virtual void SaveConnections(BinaryWriter& /*writer*/) const {}
  virtual void LoadConnections(BinaryReader& /*reader*/, int /*saveFileVersion*/) {}

 protected:
  // The description, followed by " (done/total)".
  std::string DescribeProgress(int done, int total) const;

 private:
  const QuestTemplate& _template;
  int _fameReward;
  std::optional<int> _currentFameReward;
  int _index = 0;
  bool _discovered = false;
  bool _newInfo = false;
  bool _complete = false;
};

// Asks for an item to be carried somewhere. The place that takes the item completes it.
class DeliveryQuest : public Quest {
 public:
  using Quest::Quest;
};

}  // namespace bw
