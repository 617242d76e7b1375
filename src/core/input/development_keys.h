#pragma once

namespace bw {

class GameManager;

// The cheats of a development build. The back quote hides the interface. With Control and Alt held, L, V, S,
// D, M and G raise life, fame, strength, damage, money and the generation, and C lifts the fog; Shift turns
// each of them round. T puts the hero on the inspected node.
void ReadDevelopmentKeys(GameManager& game);

}  // namespace bw
