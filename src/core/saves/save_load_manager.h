#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/saves/game_save_info.h"
#include "core/saves/save_version.h"

namespace bw {

// What the player keeps from one game to the next.
struct GlobalData {
  static constexpr int kNumGraphicsModes = 10;

  int TopFame = 0;
  std::array<bool, kNumGraphicsModes> GraphicsModesUnlocked{};

  bool operator==(const GlobalData&) const = default;
};

// Owns the files about games: one for each slot, the global data, and a report when a slot cannot be read.
// A file is replaced whole or not at all, and one that fails to load is left as it is.
class SaveLoadManager {
 public:
  static std::filesystem::path SaveSlotPath(int index);
  static std::filesystem::path DataPath();

  static bool SaveFileExists(int slotIndex);
  static void DeleteSaveFile(int slotIndex);

  // Both log their failures. Loading needs a game scene whose world is still empty.
  static bool Save(const GameManager& gameManager, int slotIndex);
  static bool Load(GameManager& gameManager, int slotIndex);
  // Reads only the header. Throws when the file is missing or damaged.
  static GameSaveInfo LoadGameSaveInfo(int slotIndex);

  // The same without the files. Both throw on failure.
  static std::string SaveToBytes(const GameManager& gameManager);
  static void LoadFromBytes(GameManager& gameManager, std::string_view bytes);

  // What a missing or damaged file does not hold reads as nothing achieved yet.
  static GlobalData LoadData();
  static bool SaveData(const GlobalData& data);
  static int LoadTopFame() { return LoadData().TopFame; }

  // Notes how far the running load has come, for the crash report.
  static void Log(std::string message);
};

}  // namespace bw
