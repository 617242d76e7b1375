#pragma once

namespace bw {

// Throws PlaytestFailure when the game, which must be waiting for the player's move, is in a state that no
// play should lead to.
void CheckInvariants();

}  // namespace bw
