#pragma once

#include "characters/character_types.h"
#include "engine/base/color.h"

namespace bw {

class Character;

// Draws a sprite for each part of the character's rig, among those named after `type` and its gender. A hero
// of type `All` is shown as a child, and draws the variants that it will grow into. Long hair and tattoos
// stay when their chance fails, so they run in the family.
void RandomizeLook(Character& character, CharacterType type);

// Of any hue, neither very dark nor very bright.
Color RandomColor(float minSaturation);

}  // namespace bw
