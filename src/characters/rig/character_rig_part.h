#pragma once

#include "engine/base/enum.h"

namespace bw {

// The pieces of assets/data/figures/rig.toml, back to front. Saves hold one sprite and one colour for each.
BW_ENUM(CharacterRigPart, Shadow, Item_Back, Arm_Back, Elbow_Back, Hair_Back, Leg_Back, Waist, Torso,
        Leg_Front, Armor, Head, Face_Markings, Facial_Hair, Eyes_Neutral, Eyes_Closed, Eyes_Right, Eyes_Left,
        Eyes_Angry, Mouth_Neutral, Mouth_Angry, Mouth_Happy, Nose, Hair, Ear, Headwear, Arm_Front, Item_Front,
        Elbow_Front)

inline constexpr int kRigPartCount = kEnumCount<CharacterRigPart>;

}  // namespace bw
