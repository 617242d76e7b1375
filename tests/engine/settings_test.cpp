/*
 * Checks that settings and files keep their content on disk and that unusable input is refused.
 * Settings are stored, the engine is restarted through Stage, and the same keys are read again.
 * The file tests write under the user data folder, and links go through OpenLink, whose result
 * tells whether it took them.
 */
#include "engine/storage/settings.h"

#include "engine/storage/files.h"
#include "stage.h"

namespace bw {
namespace {

using Storage = Stage;

TEST_F(Storage, SettingsReachTheFileSoonAndOutliveTheEngine) {
  Settings::SetInt("Graphics Mode", -1);
  Wait(1);
  EXPECT_TRUE(std::filesystem::exists(Folders::Config() / "settings.toml"));
  // These two are set just before the restart, so they must be saved without a wait.
  Settings::SetFloat("Music Volume", 0.3F);
  Settings::SetString("Name", "a \"b\"\nñ");
  Restart();

  EXPECT_EQ(Settings::GetInt("Graphics Mode", 5), -1);
  EXPECT_EQ(Settings::GetFloat("Music Volume", 1, 0, 1), 0.3F);
  EXPECT_EQ(Settings::GetString("Name", ""), "a \"b\"\nñ");
}

TEST_F(Storage, DamagedSettingsReadAsTheDefaults) {
  const auto nested = [](int depth) {
    std::string key;
    while (depth-- > 0) key += "A.";
    return key + "A = 1";
  };
  // For example, -0.5 is no integer for GetInt and lies below the 0 to 1 range given to GetFloat.
  for (const std::string& text :
       std::vector<std::string>{"A = [[[", "\xFF\xFE", "A = 'x'", "A = nan", "A = 99999999999", "A = -0.5",
                                "[A]", nested(2000), nested(32000)}) {
    WriteFileAtomically(Folders::Config() / "settings.toml", text);
    Restart();
    EXPECT_EQ(Settings::GetInt("A", 7), 7) << text;
    EXPECT_EQ(Settings::GetFloat("A", 0.5F, 0, 1), 0.5F) << text;
  }
}

TEST_F(Storage, FilesAreWrittenWholeOrNotAtAll) {
  const std::filesystem::path folder = Folders::UserData() / "saves";
  const std::string bytes("a\0b", 3);
  WriteFileAtomically(folder / "slot", bytes);
  EXPECT_EQ(ReadFile(folder / "slot"), bytes);
  // The limit of 2 is below the 3 bytes written.
  EXPECT_THROW(ReadFile(folder / "slot", 2), std::runtime_error);
  EXPECT_THROW(ReadFile(folder), std::runtime_error);

  EXPECT_THROW(WriteFileAtomically(folder, bytes), std::runtime_error);
  // The saves folder must be the only entry left.
  EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(Folders::UserData())), 1)
      << "no temporary file stays";
}

using Desktop = Stage;

TEST_F(Desktop, OpensOnlyWebLinks) {
  EXPECT_TRUE(Engine::Current().OpenLink("https://example.org/a?b=c"));
  for (const char* link :
       {"", "file:///etc/passwd", "--help", "https://example.org/ --flag", "https://a\nb"}) {
    EXPECT_FALSE(Engine::Current().OpenLink(link)) << link;
  }
}

}  // namespace
}  // namespace bw
