/*
 * Walks the hero to the other end in two stages: DoAction starts the move, and
 * OnPlayerMoveComplete reports the action as done when he arrives. Discovery sets a flag that is
 * saved, and that reopens the path's cell in each new generation.
 */
#include "world/border/border_path.h"

#include "characters/controllers/character_controller.h"
#include "characters/player.h"
#include "core/game_manager.h"
#include "engine/storage/binary.h"
#include "quests/checklist_quest.h"
#include "world/world.h"

namespace bw {

const Sprite* BorderPath::InspectionSprite() const { return HostWorldArea()->Skin().pathSprite; }

bool BorderPath::CharacterCanMoveTo(const Character* character) const {
  return character && character->IsPlayer();
}

void BorderPath::DoAction() {
  // The action is reported as complete here too, so that its caller is not left waiting.
  if (!_destination) return ReportActionComplete();

  const auto* world = dynamic_cast<World*>(&HostWorldArea()->HostWorld());
  if (world && world->VisitAllWorldsQuest()) {
    world->VisitAllWorldsQuest()->OnItemChecked(HostWorldArea());
    world->VisitAllWorldsQuest()->OnItemChecked(_destination->HostWorldArea());
  }
  // The hero only walks where that can be seen.
  _destination->SetActive(true);
  Player& player = ThePlayer();
  player.Controller().SetTargetNode(_destination);
  // Subscribed before the move starts, so that its end cannot be missed.
  player.MoveComplete.Once(this, &BorderPath::OnPlayerMoveComplete);
  player.Move();
}

void BorderPath::OnPlayerMoveComplete() {
  // The hero has arrived, so this is the area at the far end.
  if (WorldArea* area = ThePlayer().HostWorldArea()) area->OnDiscovered();
  ReportActionComplete();
}

void BorderPath::OnDiscovered() {
  // The effect plays on the first discovery alone, also after loading, because the flag is saved.
  if (!std::exchange(_found, true)) PlayEffect("FX/LevelUpParticleFX");
}

void BorderPath::OnNewGenerationStarted() {
  if (_found) HostWorldArea()->Open(WorldAreaCoords());
}

void BorderPath::SaveObjects(BinaryWriter& writer) const {
  Node::SaveObjects(writer);
  writer.WriteBool(_found);
}

void BorderPath::LoadObjects(BinaryReader& reader, int saveFileVersion) {
  Node::LoadObjects(reader, saveFileVersion);
  _found = reader.ReadBool();
}

}  // namespace bw
