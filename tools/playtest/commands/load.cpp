/*
 * Tries a save file in a fresh driver and reports whose game it holds, saving it again on request.
 * A file that does not load is no failure here: "loaded" is false, and hero, generation and year
 * are left out.
 */
#include "characters/player.h"
#include "core/game_manager.h"
#include "core/saves/save_load_manager.h"
#include "engine/storage/files.h"
#include "playtest/commands/commands.h"

namespace bw {

void RunLoad(DriverOptions options, const std::filesystem::path& file, const std::filesystem::path& resave,
             Report& report) {
  // The file is tried in slot 0, which must be nobody's.
  options.dataFolder.reset();
  Driver driver(options);
  const bool loaded = driver.TryLoad(ReadFile(file));
  report.Set("loaded", loaded);
  // Without a loaded game there would be no player to ask.
  if (loaded) {
    report.Set("hero", ThePlayer().Name());
    report.Set("generation", GameManager::Instance().CurrentGeneration());
    report.Set("year", GameManager::Instance().CurrentYear());
    if (!resave.empty())
      WriteFileAtomically(absolute(resave), SaveLoadManager::SaveToBytes(GameManager::Instance()));
  }
  report.AddProblems(driver.Problems());
}

}  // namespace bw
