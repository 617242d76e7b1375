/*
 * Checks that a saved game loads back as the same game, and that files which cannot be loaded are
 * refused with a report. Games are turned into bytes, loaded and saved again for comparison; other
 * tests cut or patch the bytes, or write small files spelled out by hand. TryLoad leaves the bytes
 * it was given in slot 0. Whole games are compared inside EXPECT_TRUE, since EXPECT_EQ would print
 * them on a failure.
 */
#include <limits>

#include "characters/character_factory.h"
#include "core/game_control.h"
#include "core/quiet_game_test.h"
#include "core/saves/hand_made_slot.h"
#include "core/saves/save_load_manager.h"
#include "core/saves/save_version.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "places/improvements/bank.h"
#include "playtest/bot/bot.h"

namespace bw {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class SaveTest : public QuietGameTest {
 protected:
  static std::string Bytes() { return SaveLoadManager::SaveToBytes(Game()); }
  // Looked up at each call, so that after a load it is the bank of the game then running.
  static Bank& TheBank() { return *Game().GetWorld().FindNode<Bank>(); }
};

TEST_F(SaveTest, ALoadedGameSavesTheSameBytesAndPlaysOn) {
  for (int year = 0; year < 3; ++year) StayAYear();
  const std::string bytes = Bytes();
  const RunTotals totals = Game().Totals();
  ASSERT_TRUE(TryLoad(bytes));
  EXPECT_TRUE(Bytes() == bytes);
  EXPECT_EQ(Game().Totals(), totals);
  Settle();
  StayAYear();
  EXPECT_EQ(Game().CurrentYear(), 4);
}

TEST_F(GameTest, SavesFromAllThroughALongGameLoadAndSaveAsTheSameBytes) {
  constexpr int kTurnsBetweenSamples = 13;
  std::vector<std::string> saves;
  Bot bot(*this, {.generations = 6});
  bot.TurnBegan.Subscribe(this, [&] {
    // Samples the slot file every thirteenth turn. The loading waits until the bot is done, since
    // it would replace the game being played.
    if (bot.GetTally().Turns() % kTurnsBetweenSamples == 0)
      saves.push_back(ReadFile(SaveLoadManager::SaveSlotPath(0)));
  });
  bot.PlayOn();
  for (const std::string& bytes : saves) {
    ASSERT_TRUE(TryLoad(bytes));
    const GameManager& game = GameManager::Instance();
    EXPECT_TRUE(SaveLoadManager::SaveToBytes(game) == bytes) << "in year " << game.CurrentYear();
  }
}

TEST_F(SaveTest, TheBanksBalanceIsAnOptionalTail) {
  // A count of one bank, its position as two floats and its balance in four bytes: 13 in all.
  constexpr std::size_t kTailSize = 1 + 8 + 4;
  TheBank().SetBalance(40'000);
  const std::string bytes = Bytes();
  ASSERT_TRUE(TryLoad(bytes));
  EXPECT_EQ(TheBank().Balance(), 40'000);
  EXPECT_TRUE(TryLoad(bytes.substr(0, bytes.size() - kTailSize)));
}

TEST_F(GameTest, ABossBeyondWhatItsNodeCanListIsSavedAsNoBoss) {
  WorldArea& area = *GameManager::Instance().PlayerHostWorldArea();
  Character& boss = *area.Boss();
  Node& spot = *boss.HostNode();
  spot.RemoveCharacter(boss);
  // With 255 storms listed first, the boss is at best the 256th character, past what a one-byte
  // count can reach.
  for (int i = 0; i < std::numeric_limits<std::uint8_t>::max(); ++i)
    spot.AddCharacter(CharacterFactory::CreateThunderstorm(), /*moveCharacter=*/true, /*initialize=*/true);
  spot.AddCharacter(boss, /*moveCharacter=*/true, /*initialize=*/false);

  ASSERT_TRUE(TryLoad(SaveLoadManager::SaveToBytes(GameManager::Instance())));
  EXPECT_EQ(GameManager::Instance().PlayerHostWorldArea()->Boss(), nullptr);
}

TEST_F(SaveTest, ACutFileIsRefusedReportedAndLeftAlone) {
  constexpr int kCuts = 24;
  const std::string bytes = Bytes();
  for (int cut = 0; cut < kCuts; ++cut) {
    // Lengths run evenly from 0 to one byte short of the whole: with 2301 bytes they would be 0,
    // 100, 200 and so on to 2300. A cut exactly before the bank's tail would load, so no length
    // may fall there.
    const std::string part = bytes.substr(0, (bytes.size() - 1) * cut / (kCuts - 1));
    EXPECT_FALSE(TryLoad(part)) << part.size();
    Frames();
    EXPECT_EQ(Scene::Index(), kMenuScene);
    EXPECT_TRUE(ReadFile(SaveLoadManager::SaveSlotPath(0)) == part);
    EXPECT_TRUE(TakeProblem("Load Game Failed"));
  }
  Problems().clear();
  const auto isReport = [](const fs::path& file) {
    return file.filename().string().starts_with("Crash Report ");
  };
  EXPECT_EQ(std::ranges::count_if(fs::directory_iterator(Folders::UserData()), isReport), kCuts);
}

TEST_F(SaveTest, AFailedSaveIsReportedAndPlayGoesOn) {
  const fs::path slot = SaveLoadManager::SaveSlotPath(0);
  fs::remove(slot);
  // A folder with something in it now stands where the slot belongs, and a file cannot take its
  // place.
  fs::create_directories(slot / "in the way");
  StayAYear();
  EXPECT_TRUE(TakeProblem("Save Game Failed"));
  Problems().clear();
}

// The crash reports written so far, which it takes away.
std::vector<std::string> TakeCrashReports() {
  // The paths are collected before any file is removed, because a directory iterator need not
  // notice changes made while it runs.
  std::vector<fs::path> files;
  for (const auto& file : fs::directory_iterator(Folders::UserData())) {
    if (file.path().filename().string().starts_with("Crash Report ")) files.push_back(file);
  }
  std::vector<std::string> reports;
  for (const fs::path& file : files) {
    reports.push_back(ReadFile(file));
    fs::remove(file);
  }
  return reports;
}

TEST_F(AppTest, TheCrashReportEndsWithTheCellThatCouldNotBeRead) {
  std::string bytes = HandMadeSlot(save_version::kCurrent);
  const std::string firstCell = Hex("0107 01 06");
  // The first cell's type becomes 3d, which is the 61 at the end of the expected report.
  bytes.replace(bytes.find(firstCell), firstCell.size(), Hex("0107 01 3d"));
  EXPECT_FALSE(TryLoad(bytes));
  EXPECT_TRUE(TakeProblem("Load Game Failed"));
  Problems().clear();

  const std::vector<std::string> reports = TakeCrashReports();
  ASSERT_EQ(reports.size(), 1U);
  EXPECT_TRUE(reports[0].ends_with("\nWorldArea.LoadObjects(): Forest Area\n(0, 0): 61\n"));
}

// With no checks the quest would be complete at every reset, with more than there are areas never.
TEST_F(AppTest, AChecklistHoldsOneCheckForEachAreaOrTheSlotIsRefused) {
  const std::pair<std::string, std::string> checklists[] = {
      {"VisitAllWorlds", Hex("11 01000000 06 010000000000")},
      {"KillAllBosses", Hex("0e 01000000 06 000000000000")}};
  for (const auto& [name, checklist] : checklists) {
    for (const std::string& checks : {Hex("00"), Hex("07 00000000000000")}) {
      std::string bytes = HandMadeSlot(save_version::kCurrent);
      // Without a match, replace would throw on npos.
      ASSERT_NE(bytes.find(checklist), bytes.npos);
      // The first 5 bytes, up to the count, stay. The count of 06 and its six checks become no
      // checks, or 07 with seven, against the six areas of the hand-made world.
      bytes.replace(bytes.find(checklist), checklist.size(), checklist.substr(0, 5) + checks);
      EXPECT_FALSE(TryLoad(bytes)) << name;
      EXPECT_TRUE(TakeProblem("Load Game Failed"));
      Problems().clear();

      const std::vector<std::string> reports = TakeCrashReports();
      ASSERT_EQ(reports.size(), 1U);
      EXPECT_TRUE(reports[0].ends_with("\nQuestFactory.Load: " + name + "\n")) << reports[0];
    }
  }
}

TEST_F(AppTest, TheSlotHeaderKeepsItsLayoutInEveryVersion) {
  // The s suffix keeps the zero bytes; a plain literal would end at the first one, right after
  // \x28. Numbers are little-endian: \x10\x27\0\0 is 0x2710, or 10,000.
  const std::string front =
      "\x03Ida"
      "\x28\0"
      "\x10\x27\0\0"
      "\x02"
      "\x02\x05\xff"
      "\1\2\3\4\5\6"s;
  const std::string slots = "\x04\0\0\x01\0"s;
  const std::string back =
      "\x59\0"
      "\x05\0\0\0"
      "\xff\xff\xff\xff"
      "\x07\0"
      "\x08\0"
      "\x09\0"s;

  // The version goes in front as two bytes, which info.Save does not write.
  WriteFileAtomically(SaveLoadManager::SaveSlotPath(1), "\x07\0"s + front + slots + back);
  GameSaveInfo info = SaveLoadManager::LoadGameSaveInfo(1);
  EXPECT_EQ(info.Name, "Ida");
  EXPECT_EQ(info.RemainingLife, 40);
  EXPECT_EQ(info.Fame, 10'000);
  EXPECT_EQ(info.TotalYears, 89);
  EXPECT_EQ(info, (RunTotals{5, -1, 7, 8, 9}));
  EXPECT_EQ(info.AverageFame(), 2);
  BinaryWriter writer;
  info.Save(writer);
  EXPECT_EQ(writer.Bytes(), front + slots + back);
  // The tutorial's heroes have no generation to share their fame.
  for (const int generation : {0, -1}) {
    info.CurrentGeneration = generation;
    EXPECT_EQ(info.AverageFame(), 0);
  }

  // A version 3 header has no equipment slots. That the last total still reads 9 shows that
  // nothing behind the gap has shifted.
  WriteFileAtomically(SaveLoadManager::SaveSlotPath(1), "\x03\0"s + front + back);
  info = SaveLoadManager::LoadGameSaveInfo(1);
  EXPECT_TRUE(info.PlayerEquipmentTypes.empty());
  EXPECT_EQ(info.TotalQuests, 9);
}

TEST_F(AppTest, TheDataFileKeepsItsLayoutAndWhatCanBeReadOfIt) {
  // 258 is 0x0102, so the stored 02 01 shows the byte order.
  ASSERT_TRUE(SaveLoadManager::SaveData({.TopFame = 258, .GraphicsModesUnlocked = {false, true}}));
  EXPECT_EQ(ReadFile(SaveLoadManager::DataPath()), "\x07\0\x02\x01\0\0\0\1\0\0\0\0\0\0\0\0"s);

  WriteFileAtomically(SaveLoadManager::DataPath(), "\x03\0\x09\0\0\0"s);
  EXPECT_EQ(SaveLoadManager::LoadData(), GlobalData{.TopFame = 9});

  // The file ends after the first mode: the fame and that mode are kept, the other modes stay
  // locked, and the problem is reported.
  WriteFileAtomically(SaveLoadManager::DataPath(), "\x07\0\x09\0\0\0\1"s);
  EXPECT_EQ(SaveLoadManager::LoadData(), (GlobalData{9, {true}}));
  EXPECT_TRUE(TakeProblem("Load Top Score Failed"));
  Problems().clear();
}

}  // namespace
}  // namespace bw
