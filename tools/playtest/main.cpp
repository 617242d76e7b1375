/*
 * Turns the command line into one command run and one report. Main binds the options to local
 * structs and gives each subcommand a callback; app.parse fills the structs and then calls the
 * chosen one, which is handed the shared Report. Conclude prints that as JSON and makes the exit
 * code from its problems.
 */
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/base/log.h"
#include "playtest/commands/commands.h"

namespace bw {
namespace {

// The callbacks keep a reference to options, which must therefore outlive the parse.
void AddSharedOptions(CLI::App& app, DriverOptions& options) {
  app.add_option("--seed", options.seed, "The same seed gives the same game");
  app.add_flag("--mobile", options.mobile, "Behave as on a phone, and play by touch");
  app.add_option("--language", options.language, "A folder of assets/text");
  app.add_option_function<std::string>(
      "--data-dir", [&](const std::string& folder) { options.dataFolder = folder; },
      "Keep saves and settings here, not in a temporary folder");
  app.add_option_function<std::string>(
      "--date",
      [&](const std::string& text) {
        Date& date = options.today;
        // sscanf returns how many numbers it read. The widths are upper limits, so 2026-6-1 reads
        // the same as 2026-06-01.
        if (std::sscanf(text.c_str(), "%4d-%2d-%2d", &date.year, &date.month, &date.day) != 3) {
          throw CLI::ValidationError("--date", "expected YYYY-MM-DD");
        }
      },
      "Today, as YYYY-MM-DD");
  app.add_option_function<std::string>(
      "--size",
      [&](const std::string& text) {
        if (std::sscanf(text.c_str(), "%4dx%4d", &options.width, &options.height) != 2) {
          throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT");
        }
      },
      "The window, as WIDTHxHEIGHT");
  app.add_flag_callback(
      "--verbose", [] { Log::SetPrintLevel(LogLevel::Info); }, "Print the game's whole log");
}

// A single problem is enough for a failing exit code. Problems go to stderr and the JSON to
// stdout, so the two can be read apart.
int Conclude(Report& report, std::uint64_t seed) {
  const bool passed = report.Problems().empty();
  for (const std::string& problem : report.Problems()) fmt::print(stderr, "problem: {}\n", problem);
  if (!passed) fmt::print(stderr, "Repeat this run with --seed {}\n", seed);
  report.Set("seed", seed);
  report.Set("problems", report.Problems().size());
  fmt::print("{}\n", report.ToJson());
  return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Main(int argc, char** argv) {
  CLI::App app("Runs Brindlewick without a window, for developers and CI");
  // Exactly one command must be named. With fallthrough, which the subcommands added later
  // inherit, a shared option may also stand after the command, as in bot --seed 5.
  app.require_subcommand(1)->fallthrough();
  DriverOptions options;
  AddSharedOptions(app, options);
  Report report;

  BotOptions botOptions;
  CLI::App& bot = *app.add_subcommand("bot", "Play slot 0 sensibly, from the title screen on");
  bot.add_option("--generations", botOptions.generations, "Stop when this generation begins");
  bot.add_option("--turns", botOptions.turns, "Stop after this many moves instead");
  bot.add_flag("--tutorial", botOptions.tutorial, "Begin with the tutorial");
  bot.add_flag("--reload", botOptions.reload, "Leave to the menu and load again every few turns");
  bot.callback([&] { RunBot(options, botOptions, report); });

  int frames = 0;
  CLI::App& monkey = *app.add_subcommand("monkey", "Click, drag, touch, type and resize at random");
  monkey.add_option("--frames", frames)->required();
  monkey.callback([&] { RunMonkey(options, frames, report); });

  std::string file;
  std::string resave;
  CLI::App& load = *app.add_subcommand("load", "Load a slot file as the game does");
  load.add_option("FILE", file)->required();
  load.add_option("--resave", resave, "Save again, before any turn starts");
  load.callback([&] { RunLoad(options, file, resave, report); });

  app.add_subcommand("content", "Check every template, sprite, clip and term")->callback([&] {
    RunContent(options, report);
  });
  app.add_subcommand("bench", "Measure speed and memory")->callback([&] { RunBench(options, report); });

  std::string folder;
  std::string only;
  CLI::App& shots =
      *app.add_subcommand("shots", "Take a picture of every screen, and contact sheets of the art");
  shots.add_option("DIR", folder)->required();
  shots.add_option("--only", only, "One series");
  shots.callback([&] { RunShots(options, folder, only, report); });

  // The commands run inside parse. ParseError is itself a std::exception, so its catch must stand
  // first; it also carries --help, which ends with success. Another exception, such as a
  // PlaytestFailure, becomes a problem, so what the report holds by then is still printed with the
  // seed.
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  } catch (const std::exception& error) {
    report.AddProblems({error.what()});
  }
  return Conclude(report, options.seed);
}

}  // namespace
}  // namespace bw

int main(int argc, char** argv) { return bw::Main(argc, argv); }
