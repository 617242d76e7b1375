#include <csignal>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "core/game_manager.h"
#include "core/saves/save_load_manager.h"
#include "engine/storage/files.h"
#include "support/game_test.h"

namespace bw {
namespace {

// The save that goes wrong is made by a child process, and differs from the last good one.
class InterruptedSaveTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    _lastGood = ReadFile(SaveLoadManager::SaveSlotPath(0));
    ++GameManager::Instance().Totals().TotalKills;
  }

  // Half the slot reaches the disk; then `onLimit` handles the signal.
  void LeaveRoomForHalf(void (*onLimit)(int)) const {
    std::signal(SIGXFSZ, onLimit);
    const rlimit limit{_lastGood.size() / 2, _lastGood.size() / 2};
    setrlimit(RLIMIT_FSIZE, &limit);
  }

  // Root may write anywhere until it gives up its capabilities.
  static void ObeyPermissions() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> none{};
    syscall(SYS_capset, &header, none.data());
  }

  [[noreturn]] static void SaveAndExit() { _exit(SaveLoadManager::Save(GameManager::Instance(), 0) ? 0 : 1); }

  void ExpectTheLastGoodSave() {
    const std::string slot = ReadFile(SaveLoadManager::SaveSlotPath(0));
    EXPECT_TRUE(slot == _lastGood);
    EXPECT_TRUE(TryLoad(slot));
  }

 private:
  std::string _lastGood;
};

// Counts what writes that were cut short have left in the data folder.
int LeftoverFiles() {
  return static_cast<int>(
      std::ranges::count_if(std::filesystem::directory_iterator(Folders::UserData()),
                            [](const auto& entry) { return entry.path().extension() == ".tmp"; }));
}

TEST_F(InterruptedSaveTest, BeingKilledHalfWayKeepsTheLastSave) {
  for (int kill = 0; kill < 2; ++kill) {
    EXPECT_EXIT((LeaveRoomForHalf([](int) { std::raise(SIGKILL); }), SaveAndExit()),
                testing::KilledBySignal(SIGKILL), "");
  }
  ExpectTheLastGoodSave();
  EXPECT_LE(LeftoverFiles(), 1);

  EXPECT_TRUE(SaveLoadManager::Save(GameManager::Instance(), 0));
  EXPECT_EQ(LeftoverFiles(), 0);
}

TEST_F(InterruptedSaveTest, AFullDiskKeepsTheLastSave) {
  EXPECT_EXIT((LeaveRoomForHalf(SIG_IGN), SaveAndExit()), testing::ExitedWithCode(1), "Save Game Failed");
  ExpectTheLastGoodSave();
}

TEST_F(InterruptedSaveTest, AReadOnlyFolderKeepsTheLastSave) {
  using std::filesystem::perms;
  permissions(Folders::UserData(), perms::owner_read | perms::owner_exec);
  EXPECT_EXIT((ObeyPermissions(), SaveAndExit()), testing::ExitedWithCode(1), "Save Game Failed");
  permissions(Folders::UserData(), perms::owner_all);
  ExpectTheLastGoodSave();
}

}  // namespace
}  // namespace bw
