/*
 * Runs every kind of store on the local service, which keeps achievements and the best score in
 * the ledger file. Each launch restarts first, so whatever a platform knows afterwards must have
 * come from that file. The other tests damage the file or block its path.
 */
#include "engine/storage/files.h"
#include "store/local/ledger.h"
#include "store/platform_selector.h"
#include "store/store_test.h"

namespace bw {
namespace {

class LocalServiceTest : public StoreTest {
 protected:
  Platform& Launch(StoreKind kind) {
    Restart();
    Platform& platform = SelectPlatform(kind);
    EXPECT_EQ(platform.Record(Achievement::ACH_FAME_TIER_1).Name, "Title") << "the service answered at once";
    Wait(0.2F);
    return platform;
  }

  void PlayOnce(StoreKind kind, int fame) {
    Platform& platform = Launch(kind);
    ++platform.MonumentBuilt;
    platform.ReportFinalFame(fame);
    Frame();
  }
};

TEST_F(LocalServiceTest, EveryStoreRemembersAchievementsAndTheBestScore) {
  for (const StoreKind kind : kEnumValues<StoreKind>) {
    SCOPED_TRACE(EnumName(kind));
    // All kinds share one ledger, so it is removed lest one store pass on the achievements of the
    // one before.
    std::filesystem::remove(Ledger::File());
    PlayOnce(kind, 2500);
    // The lower score of a second run must not replace the 2500.
    PlayOnce(kind, 100);
    const Platform& platform = Launch(kind);
    EXPECT_TRUE(platform.Record(Achievement::ACH_FAME_TIER_1).Achieved);
    EXPECT_TRUE(platform.Record(Achievement::ACH_QUEST_MONUMENT).Achieved);
    EXPECT_FALSE(platform.Record(Achievement::ACH_FAME_TIER_2).Achieved);
    // Only the desktop platform reads its fame back at launch. The others start from 0, though the
    // ledger keeps their best score too.
    EXPECT_EQ(platform.Fame, kind == StoreKind::Desktop ? 2500 : 0);
    EXPECT_EQ(Ledger::Load().bestScore, 2500);
  }
}

TEST_F(LocalServiceTest, ADamagedFileIsAFreshStart) {
  PlayOnce(StoreKind::Desktop, 2500);
  const std::string good = ReadFile(Ledger::File());
  for (const std::string& bytes :
       {std::string(), good.substr(0, good.size() / 2), good + "x", std::string(99, '\xff')}) {
    WriteFileAtomically(Ledger::File(), bytes);
    PlayOnce(StoreKind::Desktop, 100);
    EXPECT_EQ(Ledger::Load().bestScore, 100);
  }
}

TEST_F(LocalServiceTest, AFileThatCannotBeWrittenIsARefusal) {
  // A directory with something in it now stands at the ledger's path, so no file can be written or
  // moved there.
  std::filesystem::create_directories(Ledger::File() / "in the way");
  PlayOnce(StoreKind::Desktop, 100);
  Frame();
  EXPECT_TRUE(Logged("StoreStats - failed, Fail"));
}

}  // namespace
}  // namespace bw
