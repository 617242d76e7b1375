/*
 * Checks at each refresh whether the destination is still worth walking to, picks a new building
 * if not, and strikes on arrival before the base class works out the moves.
 */
#include "characters/controllers/robot_controller.h"

#include "characters/character.h"
#include "core/game_manager.h"
#include "engine/base/dice.h"
#include "places/towns/town.h"
#include "world/world_area.h"

namespace bw {
namespace {

bool IsBuilding(const Node* node) {
  return node->GetTownImprovement() && node->Type() != NodeType::BuildLocation;
}

}  // namespace

void RobotController::RefreshPossibleMoves(bool mustMove, bool includeBorderPaths) {
  const Node* goal = NodeAt(Destination());
  if (!goal || (goal->Type() != NodeType::Lair && !IsBuilding(goal))) FindTargetToDamage();

  const int year = GameManager::Instance().CurrentYear();
  // Moves can be refreshed more than once in a year; the stored year limits the robot to one blow.
  if (HasArrived() && _prevDamageYear < year) {
    _prevDamageYear = year;
    GetCharacter().TryDamageNode();
  }
  CharacterControllerAI::RefreshPossibleMoves(mustMove, includeBorderPaths);
}

void RobotController::FindTargetToDamage() {
  // Switched off first, so that no old destination stays in use when nothing is found. Only one
  // random town is tried per call, even if its neighbours hold no building.
  SetUseDestination(false);
  const WorldArea& area = *GetCharacter().HostWorldArea();
  if (area.Towns().empty()) return;
  std::vector<Node*> targets = area.GetNeighbors(*Dice::Game().Pick(area.Towns()));
  std::erase_if(targets, [](const Node* node) { return !node->IsTownImprovement() || !IsBuilding(node); });
  if (!targets.empty()) HeadFor(Dice::Game().Pick(targets)->WorldAreaCoords());
}

void RobotController::LoadConnections(BinaryReader& reader, int saveFileVersion) {
  CharacterControllerAI::LoadConnections(reader, saveFileVersion);
  // This year's blow was struck before the save.
  _prevDamageYear = GameManager::Instance().CurrentYear();
}

}  // namespace bw
