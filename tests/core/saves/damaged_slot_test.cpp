#include <gtest/gtest.h>

#include "core/saves/hand_made_slot.h"
#include "core/saves/save_version.h"
#include "engine/storage/files.h"
#include "playtest/bot/save_trial.h"

namespace bw {
namespace {

// The hand-made slot with the first run of `before` replaced.
struct Harm {
  const char* what;
  const char* before;
  const char* after;
  bool playable;
};

constexpr Harm kHarms[] = {
    {"a name of two gigabytes", "0700 03 496461", "0700 ffffffff07", false},
    {"a year before the first", "0900 5900 02", "0900 ffff 02", false},
    {"an area at no number", "5900 02 00000000", "5900 02 0000c07f", false},
    {"two areas on one spot", "00003041 00000000 0107", "00000000 00000000 0107", false},
    {"an unknown place", "0107 01 06", "0107 01 3d", false},
    {"an unknown character", "01 04 47727562", "0c 04 47727562", false},
    {"no hero", "0a 03 496461", "00 03 496461", false},
    {"a dead hero", "00 3c00 00 4500 3c00", "00 3c00 00 4500 1400", false},
    {"packs in packs", "0301 01 01052c01", "030101 030101 030101 030101 030101 030101 030101 030101 030100",
     false},
    {"a boss who is not there", "01 00004040 00004040 00 02", "01 00004040 00004040 07 02", false},
    {"a bank in debt", "409c0000", "ffffffff", false},
    {"an empty checklist", "06 010000000000", "00", false},
    {"a monster with no life left", "01 0100 00 5000 0100", "01 0100 00 5000 0000", true},
    {"a name that is no text", "0a 03 496461", "0a 03 ff3c00", true},
    {"all the fame and gold there is", "10270000 2c010000", "ffffff7f ffffff7f", true},
    {"no quests of the world", "02 03 04 05 00", "ff ff ff ff 00", true},
    {"a hole in the border", "0107 01 06 0000 01 06", "0107 01 06 0000 01 00", true},
};

TEST(DamagedSlot, IsRefusedOrPlayable) {
  for (const Harm& harm : kHarms) {
    SCOPED_TRACE(harm.what);
    std::string bytes = HandMadeSlot(save_version::kCurrent);
    const std::string before = Hex(harm.before);
    bytes.replace(bytes.find(before), before.size(), Hex(harm.after));
    EXPECT_EQ(PutSaveOnTrial(bytes), harm.playable);
  }
}

// Before version 5 a character's type had a code of its own. Here the lair's troll is made a hero.
TEST(DamagedSlot, IsRefusedForACharacterOfAnUnknownOldCode) {
  std::string bytes = HandMadeSlot(4);
  const std::size_t code = bytes.find(Hex("00 04 47727562"));
  const std::string lifeAndFacing = Hex("01 0100 00 5000 0100 0100  01");
  const std::string heroAdditions = Hex("01 101e2d3c ffffff ff ff ff ff");
  bytes.insert(bytes.find(lifeAndFacing, code) + lifeAndFacing.size(), heroAdditions);
  bytes[code] = 2;
  ASSERT_TRUE(PutSaveOnTrial(bytes));
  bytes[code] = 5;
  EXPECT_FALSE(PutSaveOnTrial(bytes));
}

// Version 6 has no optional tail, so every byte is needed.
TEST(DamagedSlot, IsRefusedWhereverItIsCut) {
  const std::string bytes = HandMadeSlot(6);
  for (std::size_t missing = 1; missing < bytes.size(); missing += 1 + missing / 4)
    EXPECT_FALSE(PutSaveOnTrial(bytes.substr(0, bytes.size() - missing))) << missing;
}

// A real game, which must go on loading in every later release, and what the fuzzer has made of such games.
TEST(DamagedSlot, TheCorpusStaysPlayable) {
  for (const auto& file :
       std::filesystem::directory_iterator(BRINDLEWICK_SOURCE_DIR "/tests/core/saves/corpus"))
    EXPECT_TRUE(PutSaveOnTrial(ReadFile(file))) << file;
}

}  // namespace
}  // namespace bw
