/*
 * Measures how fast and how large the game is, and notes the figures in the report. A first driver
 * with pictures times the launch, the title and the frames; it is gone before a second one without
 * pictures lets the bot play a long game. That game compares an early generation with a late one,
 * to show whether turns and live objects grow as the game goes on. Times are medians, except for
 * the launch, so a single slow run hardly shows.
 */
#include <chrono>
#include <ctime>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

#include "core/camera/camera_controller.h"
#include "core/game_control.h"
#include "core/game_manager.h"
#include "core/saves/save_load_manager.h"
#include "engine/render/picture.h"
#include "engine/scene/scene.h"
#include "playtest/commands/allocation_count.h"
#include "playtest/commands/commands.h"
#include "world/world_base.h"
#include "world/world_layout.h"

namespace bw {
namespace {

constexpr int kEarlyGeneration = 5;
constexpr int kLateGeneration = 50;

// From a clock that is not set back or forward, so the difference of two readings is a true
// duration.
double Milliseconds() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Takes its own copy to sort. Of four samples it returns the third, and with none at() throws.
double Median(std::vector<double> samples) {
  std::ranges::sort(samples);
  return samples.at(samples.size() / 2);
}

double MedianMilliseconds(int runs, const std::function<void()>& work) {
  std::vector<double> samples;
  for (int i = 0; i < runs; ++i) {
    const double start = Milliseconds();
    work();
    samples.push_back(Milliseconds() - start);
  }
  return Median(std::move(samples));
}

// Counts the loading of the libraries too, which no clock of our own could.
double SecondsSinceLaunch() {
  // The start time in this file is counted in clock ticks since boot. At 100 ticks a second, 12345
  // means 123.45 seconds, to be taken from the time since boot read below.
  constexpr int kStartTimeField = 22;
  std::ifstream status("/proc/self/stat");
  std::string field;
  for (int i = 0; i < kStartTimeField; ++i) status >> field;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 -
         std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Linux gives this in kibibytes. It is a peak that does not fall again, so later figures include
// what earlier steps used.
double PeakMebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

double CountObjects(const SceneObject& object) {
  double count = 1;
  for (const auto& child : object.Children()) count += CountObjects(*child);
  return count;
}

void Note(Report& report, std::string_view key, double value) {
  fmt::print("{:<28}{:>10.2f}\n", key, value);
  report.Set(key, std::round(value * 100) / 100);
}

// From the menu, so that the tearing down of an earlier game is not counted.
double MillisecondsToGameScene(Driver& driver) {
  std::vector<double> samples;
  for (int i = 0; i < 9; ++i) {
    Scene::Load(kMenuScene);
    driver.Frames();
    Scene::Load(kGameScene);
    // What is timed is the frame that follows the request to load, not the request itself.
    samples.push_back(MedianMilliseconds(1, [&] { driver.Frames(); }));
  }
  return Median(std::move(samples));
}

void MeasureTitle(Driver& driver, Report& report) {
  Engine::Current().Capture();
  // Has to come first, since everything done since the launch counts.
  Note(report, "first_frame_s", SecondsSinceLaunch());
  driver.Wait(3);
  Engine::Current().Capture();
  Note(report, "title_mib", PeakMebibytes());
  Note(report, "new_world_ms", MillisecondsToGameScene(driver));
}

void MeasureFrames(Driver& driver, Report& report) {
  Engine& engine = Engine::Current();
  driver.Settle();
  // Draws the picture too, whereas ownWork below stops at building it.
  const auto wholeFrame = [&] {
    driver.Frames();
    engine.Capture();
  };
  Note(report, "whole_frame_ms", MedianMilliseconds(100, wholeFrame));

  GameManager& game = GameManager::Instance();
  // Opens the areas and zooms out as far as it goes, to make the picture as full as it can be.
  for (WorldArea* area : game.GetWorld().WorldAreas()) area->OpenAll();
  game.GetCameraController().SetTargetPosition(Vec2(kAreaSpacing));
  game.GetCameraController().SetSize(std::numeric_limits<float>::max());
  const auto ownWork = [&] {
    driver.Frames();
    engine.BuildPicture();
  };
  // Lets the toasts of everything just discovered go by.
  driver.Wait(120);
  Note(report, "whole_frame_zoomed_out_ms", MedianMilliseconds(100, wholeFrame));
  Note(report, "own_work_ms", MedianMilliseconds(1000, ownWork));
  Note(report, "draw_calls", static_cast<double>(engine.BuildPicture().DrawCalls()));
  // The difference over 600 frames in which nobody plays. The first readings are taken after the
  // wait, when the toasts are gone.
  const std::size_t before = AllocationCount();
  for (int i = 0; i < 600; ++i) ownWork();
  Note(report, "idle_allocations", static_cast<double>(AllocationCount() - before));
  Note(report, "play_mib", PeakMebibytes());
}

// False when the bot's line dies out too early.
bool MeasureLongGame(const DriverOptions& options, Report& report) {
  Driver driver(options);
  // One generation more than is compared, so that the late one is played to its end.
  Bot bot(driver, {.generations = kLateGeneration + 1});
  std::map<int, std::vector<double>> turnTimes;
  std::map<int, std::vector<double>> objects;
  double turnStart = Milliseconds();
  bot.TurnBegan.Subscribe(&driver, [&] {
    const int generation = GameManager::Instance().CurrentGeneration();
    // A turn is booked when the next one begins, under the generation of that moment. The clock
    // restarts after the objects are counted, which keeps the counting out of the times.
    turnTimes[generation].push_back(Milliseconds() - turnStart);
    objects[generation].push_back(CountObjects(Scene::Root()));
    turnStart = Milliseconds();
  });
  bot.Play();
  report.AddProblems(driver.Problems());
  if (bot.Died()) return false;

  // A ratio of 1 means no growth; 12 ms late against 10 ms early gives 1.2.
  Note(report, "turn_cost_ratio", Median(turnTimes[kLateGeneration]) / Median(turnTimes[kEarlyGeneration]));
  Note(report, "live_objects_ratio", Median(objects[kLateGeneration]) / Median(objects[kEarlyGeneration]));
  Note(report, "autosave_ms",
       MedianMilliseconds(200, [] { SaveLoadManager::SaveToBytes(GameManager::Instance()); }));
  // Comes last because it leaves the played game for the menu, and the saving above needs that
  // game.
  Note(report, "load_ms", MillisecondsToGameScene(driver));
  return true;
}

}  // namespace

void RunBench(DriverOptions options, Report& report) {
  options.dataFolder.reset();
  options.pictures = true;
  {
    Driver driver(options);
    MeasureTitle(driver, report);
    MeasureFrames(driver, report);
    report.AddProblems(driver.Problems());
  }
  // A line that dies out gives no late figures, so the next seed is tried until one lasts.
  options.pictures = false;
  while (!MeasureLongGame(options, report)) ++options.seed;
}

}  // namespace bw
