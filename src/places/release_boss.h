#pragma once

namespace bw {

class Character;
class Node;

// Brings the area's boss out onto `place`, with a quest to slay it. Null when the area has no free cell for
// the boss to be born on, and then nothing has changed.
Character* ReleaseBoss(Node& place, int fameBonus);

}  // namespace bw
