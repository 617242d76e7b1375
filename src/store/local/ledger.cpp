/*
 * Turns the player's record into one small binary file and back. Save writes the fields in the
 * order in which Read takes them: version, achievements, statistics, then a flag and perhaps a
 * best score. A change to one side needs the same change to the other. Failures are caught here,
 * so callers see an empty ledger or false.
 */
#include "store/local/ledger.h"

#include "engine/base/log.h"
#include "engine/storage/binary.h"
#include "engine/storage/files.h"

namespace bw {
namespace {

constexpr int kVersion = 1;
// In bytes: 16 << 10 is 16,384.
constexpr std::size_t kLargestFile = 16 << 10;
// Leaves room for the game to count on from any number in the file.
constexpr int kLargestNumber = 1'000'000'000;

// Brings a number into range instead of refusing the file: -5 becomes 0, and 2,000,000,000 becomes
// 1,000,000,000.
int ReadNumber(BinaryReader& reader) { return std::clamp(reader.ReadInt32(), 0, kLargestNumber); }

Ledger Read(BinaryReader reader) {
  BinaryReader::Require(reader.ReadUInt8() == kVersion, "the version is unknown");
  Ledger ledger;
  // The count is a single byte read once, before the loop, so at most 255 names follow.
  for (int left = reader.ReadUInt8(); left > 0; --left) ledger.achievements.insert(reader.ReadString());
  for (int left = reader.ReadUInt8(); left > 0; --left) {
    const std::string name = reader.ReadString();
    ledger.statistics[name] = ReadNumber(reader);
  }
  if (reader.ReadBool()) ledger.bestScore = ReadNumber(reader);
  BinaryReader::Require(reader.AtEnd(), "bytes are left over");
  return ledger;
}

}  // namespace

std::filesystem::path Ledger::File() { return Folders::UserData() / "achievements.dat"; }

Ledger Ledger::Load() {
  try {
    return Read(BinaryReader(ReadFile(File(), kLargestFile)));
  } catch (const std::exception& error) {
    Log::Info("Starting without achievements: {}", error.what());
    return {};
  }
}

bool Ledger::Save() const {
  BinaryWriter writer;
  writer.WriteUInt8(kVersion);
  writer.WriteCount(achievements.size());
  for (const std::string& name : achievements) writer.WriteString(name);
  writer.WriteCount(statistics.size());
  for (const auto& [name, value] : statistics) {
    writer.WriteString(name);
    writer.WriteInt32(value);
  }
  writer.WriteBool(bestScore.has_value());
  if (bestScore) writer.WriteInt32(*bestScore);

  try {
    WriteFileAtomically(File(), writer.Bytes());
    return true;
  } catch (const std::exception& error) {
    Log::Warning("The achievements were not saved: {}", error.what());
    return false;
  }
}

}  // namespace bw
