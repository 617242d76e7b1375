#pragma once

#include <array>
#include <memory>

#include "world/world_base.h"

namespace bw {

class ChecklistQuest;
class KillAllBossesQuest;

// The world of a game: the six areas, laid out anew for each game on a map of three by three, and what
// concerns them all.
class World : public WorldBase {
 public:
  void Generate() override;

  // Null before the world is generated or loaded, and where a save names none.
  const QuestPtr& ConnectStationsQuest() const { return _connectStationsQuest; }
  const std::shared_ptr<ChecklistQuest>& VisitAllWorldsQuest() const { return _visitAllWorldsQuest; }
  const std::shared_ptr<KillAllBossesQuest>& GetKillAllBossesQuest() const { return _killAllBossesQuest; }
  const QuestPtr& CraftATownQuest() const { return _craftATownQuest; }

  // Takes the airship away, if there is one, and lets its two ends land in two areas; with
  // `bypassToPlayerWorldArea` the first lands in the hero's. Only the end that the event shows is drawn: the
  // second or, with the bypass, the first. Both are null when there is no room.
  std::array<Node*, 2> MoveAirship(bool bypassToPlayerWorldArea);
  // Likewise for the caravan.
  Node* MoveCaravan();

  void SaveObjects(BinaryWriter& writer) const override;
  void LoadObjects(BinaryReader& reader, int saveFileVersion) override;
  void SaveConnections(BinaryWriter& writer) const override;
  void LoadConnections(BinaryReader& reader, int saveFileVersion) override;

 private:
  void AssignDifficulties();
  void PlaceAreas();
  void SetAreaNeighbors();
  void CreateWorldQuests();
  void PlaceFountainAndBank();
  // All but the first, where the hero starts, and the last, where doom waits.
  std::vector<WorldArea*> AreasBetween() const;

  QuestPtr _connectStationsQuest;
  std::shared_ptr<ChecklistQuest> _visitAllWorldsQuest;
  std::shared_ptr<KillAllBossesQuest> _killAllBossesQuest;
  QuestPtr _craftATownQuest;
  Ref<Node> _caravan;
};

// Makes the object "World" with the areas of assets/data/areas.toml, all still empty.
World& BuildWorld(SceneObject& parent);

}  // namespace bw
