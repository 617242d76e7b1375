/*
 * Turns key presses into the hero's next target. Each update looks for a move key, checks that the
 * game is waiting and that the move is possible, and then sets the target and raises
 * TargetNodeChanged. A refresh of the moves also redraws the cursor's marks, so the arrows and the
 * accepted keys agree.
 */
#include "characters/controllers/character_controller_human.h"

#include "characters/character.h"
#include "characters/controllers/action_grid.h"
#include "core/game_manager.h"
#include "engine/input/input.h"

namespace bw {
namespace {

// Of several keys in one frame, only the first of these counts.
constexpr std::array<std::pair<Key, Direction>, 5> kMoveKeys{{{Key::Left, Direction::West},
                                                              {Key::Up, Direction::North},
                                                              {Key::Right, Direction::East},
                                                              {Key::Down, Direction::South},
                                                              {Key::Space, Direction::None}}};

}  // namespace

void CharacterControllerHuman::OnCreate() {
  CharacterController::OnCreate();
  // OnUpdate reads the keys, so this controller asks for updates, which the base does not do.
  RequestUpdates();
}

void CharacterControllerHuman::OnUpdate() {
  const auto pressed =
      std::ranges::find_if(kMoveKeys, [](const auto& entry) { return Input::Pressed(entry.first); });
  // A key pressed while the game is not waiting is dropped, not kept for later.
  if (pressed == kMoveKeys.end() || !GameManager::Instance().WaitingForPlayerMove()) return;
  const Direction direction = pressed->second;
  if (CanMoveInDiection(direction)) SetTargetCoords(GetCharacter().WorldAreaCoords() + direction);
}

void CharacterControllerHuman::RefreshPossibleMoves(bool mustMove, bool includeBorderPaths) {
  CharacterController::RefreshPossibleMoves(mustMove, includeBorderPaths);
  // Must follow the base call, since the grid asks this controller about the moves just stored.
  _actionGrid.Refresh(*this);
}

void CharacterControllerHuman::SetTargetCoords(Coords coords) {
  SetTargetNode(NodeAt(coords));
  TargetNodeChanged.Raise(TargetNode());
}

}  // namespace bw
