/*
 * Checks that a quest's saved form stays the same byte for byte, that damaged records throw
 * instead of loading, and that a saved game resumes without paying finished quests twice. Saved
 * and Loaded run the quest factory over bytes in memory, so the record tests need no save file.
 * The last test goes through the save manager and a new start of the game.
 */
#include "characters/lifespan_tracker.h"
#include "core/saves/save_load_manager.h"
#include "engine/storage/binary.h"
#include "quests/quest_factory.h"
#include "quests/quest_test.h"

namespace bw {
namespace {

using namespace std::string_literals;

using QuestRecordTest = QuestTest;

std::string Saved(const QuestPtr& quest) {
  BinaryWriter writer;
  QuestFactory::Save(quest, writer);
  return writer.Bytes();
}

QuestPtr Loaded(const std::string& bytes) {
  BinaryReader reader(bytes);
  return QuestFactory::Load(reader, 7);
}

TEST_F(QuestRecordTest, RecordsKeepTheirBytes) {
  const QuestPtr treasure = QuestFactory::CreateGetAncientTreasure();
  treasure->SetIndex(3);
  treasure->SetComplete(true);
  // The s suffix matters: these records contain zero bytes, and a plain literal turned into a
  // string would stop at the first one.
  const std::pair<QuestPtr, std::string> cases[] = {
      {treasure, "\1\0\1\1\3"s},
      {QuestFactory::CreateDiscoverWorld(Area(AreaKind::Desert)), "\x0a\2\1\0\0\0"s},
      // The template's 500, the bonus, and 1,000 for each step of difficulty.
      {QuestFactory::CreateKillBoss(nullptr, 2, 1000), "\x0f\0\0\0\0\xac\x0d"s},
      {Find(QuestType::VisitAllWorlds).shared_from_this(), "\x11\1\0\0\0\6\1\0\0\0\0\0"s}};
  for (const auto& [quest, bytes] : cases) {
    EXPECT_EQ(Saved(quest), bytes);
    // Reading and writing again must give the same bytes, so a field that the loader drops or
    // alters shows up here.
    EXPECT_EQ(Saved(Loaded(bytes)), bytes);
  }
}

TEST_F(QuestRecordTest, DamagedRecordsAreRefused) {
  // A lone zero byte is a valid record of no quest and loads as null, unlike the records below,
  // which must throw.
  EXPECT_FALSE(Loaded("\0"s));
  for (const std::string& bytes :
       {"\x13\0\0\0\0"s, "\x0a\6\0\0\0\0"s, "\x0a\xff\0\0\0\0"s, "\x11\0\0\0\0\6\1"s}) {
    EXPECT_THROW(Loaded(bytes), CorruptData);
  }
}

TEST_F(QuestRecordTest, ALoadPaysNothingAgainAndGoesOnWatching) {
  Find(QuestType::BuildMonument).SetComplete(true);
  // The reward has to arrive before fame and news are noted, or the comparison after the load
  // would prove nothing.
  Settle();
  const int fame = ThePlayer().Fame();
  const int news = Quests().NewInfoCount();
  ASSERT_TRUE(SaveLoadManager::Save(Game(), 0));

  StartGame();
  EXPECT_TRUE(Find(QuestType::BuildMonument).Complete());
  EXPECT_EQ(ThePlayer().Fame(), fame);
  EXPECT_EQ(Game().Totals().TotalQuests, 1);
  EXPECT_EQ(Quests().NewInfoCount(), news);

  // A lifespan of zero kills the boss without a fight. The restored quests must still hear of it:
  // one pays its fame, the other counts 1 of 6.
  Area(AreaKind::Island).Boss()->Life().SetLifespan(0);
  Settle();
  EXPECT_EQ(ThePlayer().Fame(), fame + Find(QuestType::KillBoss, AreaKind::Island).FameReward());
  EXPECT_TRUE(Find(QuestType::KillAllBosses).GetDescription().ends_with(" (1/6)"));
}

}  // namespace
}  // namespace bw
