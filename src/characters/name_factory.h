#pragma once

#include <string>

#include "characters/character_types.h"

namespace bw {

// Named like the lists of assets/data/names.xml.
BW_ENUM(NameType, HEROFIRST, HEROLAST, BOSSMONSTER, FINALBOSS, HEROFIRSTFEMALE)

// Draws the proper names of people, monsters and places.
class NameFactory {
 public:
  static std::string GenerateName(NameType type);
  static std::string GenerateFirstName(Gender gender);
};

}  // namespace bw
