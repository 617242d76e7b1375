/*
 * Turns a template table into quest defaults, builds a quest's texts and changes its three state
 * flags. A setter stores the new value before it raises its event, so a handler that reads the
 * quest sees the new state. Discovery and completion also mark the quest as having news. Loading
 * writes the flags directly and must read them in the order in which they were saved.
 */
#include "quests/quest.h"

#include <utility>

#include "engine/storage/binary.h"
#include "engine/storage/data.h"
#include "engine/text/localization.h"

namespace bw {

// Members are set in the order of their declaration, so nameKey is ready when the second key is
// derived from it: "Lair" gives "Lair Description".
QuestTemplate::QuestTemplate(const Data& table)
    : type(table.KeyAs<QuestType>()),
      nameKey(table.Get<std::string>("NameKey")),
      descriptionKey(nameKey + " Description"),
      icon(table.Get<const Sprite*>("Icon")),
      fameReward(table.Get<int>("FameReward")) {
  table.Read("AddToWindow", addToWindow);
  table.Read("ResetsOnNewGeneration", resetsOnNewGeneration);
  table.Read("OneTimeOnly", oneTimeOnly);
  table.Read("NodeType", nodeType);
}

std::string Quest::GetName() const {
  const std::string name = Localize(_template.nameKey);
  return _index > 0 ? name + " " + std::to_string(_index) : name;
}

std::string Quest::GetDescription() const { return Localize(_template.descriptionKey); }

std::string Quest::DescribeProgress(int done, int total) const {
  return Quest::GetDescription() + Format(" ({0}/{1})", done, total);
}

void Quest::SetDiscovered(bool discovered) {
  if (std::exchange(_discovered, discovered) == discovered) return;
  DicoveredChanged.Raise(this);
  SetNewInfo(true);
}

void Quest::SetNewInfo(bool newInfo) {
  if (std::exchange(_newInfo, newInfo) != newInfo) NewInfoChanged.Raise(this);
}

void Quest::SetComplete(bool complete) {
  // Once complete, a one-time quest ignores both values, so Reset leaves it complete and raises no
  // event, though it still drops a raised reward.
  if (complete == _complete || (_complete && _template.oneTimeOnly)) return;
  _complete = complete;
  CompleteChanged.Raise(this);
  if (_complete) SetNewInfo(true);
}

void Quest::Reset() {
  SetComplete(false);
  _currentFameReward.reset();
}

void Quest::SaveObjects(BinaryWriter& writer) const {
  writer.WriteBool(_discovered);
  writer.WriteBool(_complete);
  writer.WriteBool(_newInfo);
  writer.WriteUInt8(_index);
}

void Quest::LoadObjects(BinaryReader& reader, int /*saveFileVersion*/) {
  _discovered = reader.ReadBool();
  _complete = reader.ReadBool();
  _newInfo = reader.ReadBool();
  _index = reader.ReadUInt8();
}

}  // namespace bw
