/*
 * Writes and reads games, and the data kept across them, as versioned binary files in the user
 * data folder. A slot holds a version number, a header and the game record, which SaveToBytes and
 * LoadFromBytes build and parse in memory; Save and Load add the files, the timing and the error
 * handling. The version comes first because it decides how the rest is read. Attempt turns
 * failures into log lines and a false result, while LoadGameSaveInfo and the two byte functions
 * let them through. Lines noted during a load gather in one static list, which goes into the crash
 * report if the load fails.
 */
#include "core/saves/save_load_manager.h"

#include <chrono>
#include <ctime>
#include <random>
#include <vector>

#include <fmt/chrono.h>

#include "core/game_manager.h"
#include "core/saves/game_record.h"
#include "engine/base/dice.h"
#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "hud/fame_panel.h"

namespace bw {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A slot is some tens of kilobytes.
constexpr std::size_t kMaxFileSize = 4 << 20;

std::vector<std::string>& LoadLog() {
  static std::vector<std::string> lines;
  return lines;
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

bool Exists(const fs::path& path) {
  // The overload with an error code does not throw; a path that cannot be examined counts as
  // missing.
  std::error_code ignored;
  return fs::exists(path, ignored);
}

// Runs `work`, and logs `failure` with the reason if it throws.
template <typename Work>
bool Attempt(std::string_view failure, Work work) {
  // Only what derives from std::exception is caught here; anything else passes on to the caller.
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Log::Error("{}", failure);
    Log::Error("{}", error.what());
    return false;
  }
}

// Files from a later version are read as ours.
int ReadVersion(BinaryReader& reader) { return std::min(reader.ReadInt16(), save_version::kCurrent); }

std::string ReadSlot(int slotIndex) {
  const fs::path path = SaveLoadManager::SaveSlotPath(slotIndex);
  Log::Info("Loading Path: {}", path.string());
  return ReadFile(path, kMaxFileSize);
}

// Not from the game's dice, which would give the same name again for the same seed.
std::string RandomFileName() {
  constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
  Dice dice(std::random_device{}());
  std::string name = "xxxxxxxx.xxx";
  for (char& letter : name) {
    // The dot keeps its place and the other eleven characters are drawn, giving a name such as
    // "k3f09qza.b7m".
    if (letter != '.') letter = dice.Pick(kLetters);
  }
  return name;
}

void SaveCrashReport(const std::exception& error) {
  const std::string report = fmt::format("{:%Y-%m-%d %H:%M:%S}\n{}\n{}\n", fmt::localtime(std::time(nullptr)),
                                         error.what(), fmt::join(LoadLog(), "\n"));
  Attempt("Save Crash Report Failed", [&] {
    WriteFileAtomically(Folders::UserData() / fmt::format("Crash Report {}.txt", RandomFileName()), report);
  });
}

}  // namespace

fs::path SaveLoadManager::SaveSlotPath(int index) {
  return Folders::UserData() / fmt::format("SavedGame{}.bwsave", index);
}

fs::path SaveLoadManager::DataPath() { return Folders::UserData() / "Data.bwdata"; }

bool SaveLoadManager::SaveFileExists(int slotIndex) { return Exists(SaveSlotPath(slotIndex)); }

void SaveLoadManager::DeleteSaveFile(int slotIndex) {
  // fs::remove returns false for a file that is not there instead of throwing, so deleting an
  // empty slot logs no failure.
  Attempt("Delete Game file Failed", [=] { fs::remove(SaveSlotPath(slotIndex)); });
}

bool SaveLoadManager::Save(const GameManager& gameManager, int slotIndex) {
  const auto start = Clock::now();
  // The stored data is read, raised and written back whole, so the unlocked graphics modes go back
  // along with the fame. The top fame never drops here: 120 on file against 90 in the panel stays
  // 120. This has its own file and its own Attempt, so it does not depend on the slot being
  // written.
  GlobalData data = LoadData();
  data.TopFame = std::max(data.TopFame, gameManager.GetFamePanel().TopFame());
  SaveData(data);

  const bool saved = Attempt("Save Game Failed", [&] {
    Log::Info("Saving Path: {}", SaveSlotPath(slotIndex).string());
    WriteFileAtomically(SaveSlotPath(slotIndex), SaveToBytes(gameManager));
  });
  Log::Info("Save complete in {:.2f}ms.", 1000 * SecondsSince(start));
  return saved;
}

bool SaveLoadManager::Load(GameManager& gameManager, int slotIndex) {
  const auto start = Clock::now();
  // LoadFromBytes clears the list too, but reading the file can fail before that, and the report
  // would then show the lines of an earlier load.
  LoadLog().clear();
  // An empty slot gives false without an error line or a crash report, as the second operand is
  // then not evaluated.
  const bool loaded = SaveFileExists(slotIndex) && Attempt("Load Game Failed", [&] {
                        try {
                          LoadFromBytes(gameManager, ReadSlot(slotIndex));
                        } catch (const std::exception& error) {
                          // The report is written while the load's lines are still in the list.
                          // Rethrowing then lets Attempt log the reason and return false.
                          SaveCrashReport(error);
                          throw;
                        }
                      });
  Log::Info("Load complete in {:.3f}s.", SecondsSince(start));
  return loaded;
}

GameSaveInfo SaveLoadManager::LoadGameSaveInfo(int slotIndex) {
  const std::string bytes = ReadSlot(slotIndex);
  BinaryReader reader(bytes);
  GameSaveInfo info;
  // The version is an argument, so it is taken from the reader before Load starts on the header
  // behind it.
  info.Load(reader, ReadVersion(reader));
  return info;
}

std::string SaveLoadManager::SaveToBytes(const GameManager& gameManager) {
  GameSaveInfo info;
  info.SetValues(gameManager);
  BinaryWriter writer;
  // The order of version, header and record must match LoadFromBytes. The header stands before the
  // record so that LoadGameSaveInfo can stop after it.
  writer.WriteInt16(save_version::kCurrent);
  info.Save(writer);
  SaveGameRecord(gameManager, writer);
  return writer.Bytes();
}

void SaveLoadManager::LoadFromBytes(GameManager& gameManager, std::string_view bytes) {
  LoadLog().clear();
  BinaryReader reader(bytes);
  const int version = ReadVersion(reader);
  GameSaveInfo info;
  info.Load(reader, version);
  LoadGameRecord(gameManager, reader, version);
  // Assigned last, so the totals from the header replace whatever loading the record has put
  // there.
  gameManager.Totals() = info;
}

GlobalData SaveLoadManager::LoadData() {
  GlobalData data;
  if (!Exists(DataPath())) return data;
  Attempt("Load Top Score Failed", [&] {
    const std::string bytes = ReadFile(DataPath(), kMaxFileSize);
    BinaryReader reader(bytes);
    const int version = ReadVersion(reader);
    // Stored straight into the result, so a file that breaks off later still yields the fame, and
    // the modes after the break stay locked.
    data.TopFame = reader.ReadInt32();
    // Files before version 4 end after the fame. Leaving the lambda here counts as success, and
    // the modes keep their default of false.
    if (version < save_version::kGraphicsModes) return;
    for (bool& unlocked : data.GraphicsModesUnlocked) unlocked = reader.ReadBool();
  });
  return data;
}

bool SaveLoadManager::SaveData(const GlobalData& data) {
  BinaryWriter writer;
  writer.WriteInt16(save_version::kCurrent);
  writer.WriteInt32(data.TopFame);
  for (const bool unlocked : data.GraphicsModesUnlocked) writer.WriteBool(unlocked);

  return Attempt("Save Top Score Failed", [&] {
    std::error_code ignored;
    // On an error, such as a missing file, file_size returns the largest possible value. That
    // never matches, so the file is written without being read first. Comparing sizes also spares
    // reading a file that must differ, and equal contents are not written again.
    const bool sameSize = fs::file_size(DataPath(), ignored) == writer.Bytes().size();
    if (!sameSize || ReadFile(DataPath()) != writer.Bytes()) WriteFileAtomically(DataPath(), writer.Bytes());
  });
}

void SaveLoadManager::Log(std::string message) { LoadLog().push_back(std::move(message)); }

}  // namespace bw
