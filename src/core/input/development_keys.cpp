/*
 * Polls the keyboard once per call and applies the cheats straight to the running game. The back
 * quote works alone, while the others need both modifiers and a hero who stands in some area.
 * Shift becomes a sign of -1 that is passed to the stat, generation and fog cheats.
 */
#include "core/input/development_keys.h"

#include "characters/controllers/character_controller.h"
#include "characters/player.h"
#include "core/game_manager.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "hud/building/build_bar.h"
#include "hud/sidebar/sidebar.h"
#include "ui_kit/sliding_panel.h"
#include "world/world_base.h"

namespace bw {
namespace {

struct StatKey {
  Key key;
  StatBonusType stat;
  int step;
};

constexpr std::array kStatKeys{
    StatKey{Key::L, StatBonusType::Lifespan, 10}, StatKey{Key::V, StatBonusType::Fame, 100},
    StatKey{Key::S, StatBonusType::Strength, 10}, StatKey{Key::D, StatBonusType::Damage, 1},
    StatKey{Key::M, StatBonusType::Money, 1000},
};

// The lower bound is the smaller of the current generation and 1. Stepping down from 3 gives 2,
// from 1 stays at 1, and from -1 stays at -1 instead of jumping up to 1.
void StepGeneration(GameManager& game, int sign) {
  game.SetCurrentGeneration(std::max(game.CurrentGeneration() + sign, std::min(game.CurrentGeneration(), 1)));
  // The bar makes its buttons when it opens.
  SlidingPanel& bar = game.GetBuildBar().GetSlidingPanel();
  // Remembered so that a closed bar stays closed and an open one is reopened with new buttons.
  const bool open = bar.Open();
  bar.SetOpen(false, /*animate=*/false);
  bar.SetOpen(open, /*animate=*/false);
}

void SetFog(GameManager& game, bool lifted) {
  for (WorldArea* area : game.GetWorld().WorldAreas()) lifted ? area->OpenAll() : area->CloseAll();
  // Closing every area also covers the hero's surroundings, so they are opened again. The caller
  // has checked that the host area is not null.
  game.PlayerHostWorldArea()->OpenNeighbors(game.GetPlayer().WorldAreaCoords());
}

void Teleport(GameManager& game) {
  Node* node = game.GetSidebar().TargetNode();
  if (!node || !game.WaitingForPlayerMove()) return;
  node->AddCharacter(game.GetPlayer(), /*moveCharacter=*/true, /*initialize=*/true);
  // Has to follow the move, so that the possible moves are reckoned from the new node.
  game.GetPlayer().Controller().RefreshPossibleMoves(/*mustMove=*/false, /*includeBorderPaths=*/true);
  game.RefreshGUI();
}

}  // namespace

void ReadDevelopmentKeys(GameManager& game) {
  if (Input::Pressed(Key::BackQuote)) {
    // Disabling or hiding the canvases would stop the routines that the game waits for.
    const Color tint = kWhite.WithAlpha(1 - game.HudCanvas().Object().Tint().a);
    // Both canvases take the alpha flipped from the HUD's, 1 to 0 or 0 to 1, so they cannot get
    // out of step.
    game.HudCanvas().Object().SetTint(tint);
    game.WorldCanvas().Object().SetTint(tint);
  }
  if (!Input::Held(Key::Control) || !Input::Held(Key::Alt) || !game.PlayerHostWorldArea()) return;

  const int sign = Input::Held(Key::Shift) ? -1 : 1;
  for (const StatKey& cheat : kStatKeys) {
    if (Input::Pressed(cheat.key)) game.GetPlayer().AdjustStat(cheat.stat, sign * cheat.step);
  }
  if (Input::Pressed(Key::G)) StepGeneration(game, sign);
  if (Input::Pressed(Key::C)) SetFog(game, sign > 0);
  if (Input::Pressed(Key::T)) Teleport(game);
}

}  // namespace bw
