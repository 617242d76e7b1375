#pragma once

#include <string>
#include <vector>

namespace bw {

class Mentions;

// Each returns what it finds wrong, and needs a running game.
using Findings = std::vector<std::string>;

// The values that the rules depend on.
Findings CheckTemplates();
// Nothing that the game asks for is missing, and nothing is there that it never asks for.
Findings CheckSprites(const Mentions& mentions);
Findings CheckClips(const Mentions& mentions);
// The same, and every language has the same terms with the same places to fill.
Findings CheckTerms(const Mentions& mentions);

}  // namespace bw
