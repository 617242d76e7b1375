/*
 * Runs the scripts that take pictures, one studio for each series, and gathers their problems. A
 * series that fails does not keep the next from running.
 */
#include "playtest/commands/commands.h"
#include "playtest/shots/studio.h"

namespace bw {
namespace {

std::filesystem::path FreshFolder(const std::filesystem::path& folder) {
  // Whatever the folder held is deleted, so it must be one that belongs to the series alone.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace

void RunShots(DriverOptions options, const std::filesystem::path& folder, const std::string& only,
              Report& report) {
  options.pictures = true;
  std::filesystem::create_directories(folder);
  int taken = 0;
  for (const ShotSeries* series : ShotSeries::All()) {
    if (!only.empty() && series->name != only) continue;
    DriverOptions seriesOptions = options;
    // Each series plays a game of its own, never the slot that the one before it left.
    if (options.dataFolder) seriesOptions.dataFolder = FreshFolder(*options.dataFolder / series->name);
    Studio studio(seriesOptions, folder, std::string(series->name));
    try {
      series->script(studio);
    } catch (const PlaytestFailure& failure) {
      // Shows the screen as it was when the script gave up.
      studio.Shoot("failed");
      report.AddProblems({fmt::format("{}: {}", series->name, failure.what())});
    }
    report.AddProblems(studio.Problems());
    ++taken;
  }
  // Catches a mistyped name, which would otherwise pass as a run without problems.
  if (taken == 0) throw PlaytestFailure("There is no series called " + only);
  report.Set("series", taken);
}

}  // namespace bw
