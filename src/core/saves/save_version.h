#pragma once

// The versions of the save files, each named after what it brought.
namespace bw::save_version {

inline constexpr int kSpecialEvents = 2;
// Border sprites by number, the contents of loot packs, and a name on every node.
inline constexpr int kNumberedBorders = 3;
inline constexpr int kPackContents = 3;
inline constexpr int kNodeNames = 3;
inline constexpr int kHeaderEquipment = 4;
inline constexpr int kGraphicsModes = 4;
inline constexpr int kCharacterTypes = 5;
inline constexpr int kCraftATownQuest = 6;
// A node's name is stored only where it is a random one.
inline constexpr int kRandomNamesOnly = 7;

inline constexpr int kCurrent = 7;

}  // namespace bw::save_version
