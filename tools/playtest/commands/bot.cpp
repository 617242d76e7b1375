/*
 * Lets the bot play one game and turns a failure into a reported problem, so that the tally is
 * written either way.
 */
#include "playtest/commands/commands.h"

namespace bw {

void RunBot(const DriverOptions& options, const BotOptions& botOptions, Report& report) {
  Driver driver(options);
  Bot bot(driver, botOptions);
  try {
    bot.Play();
  } catch (const PlaytestFailure& failure) {
    report.AddProblems({failure.what()});
  }
  report.Set("died", bot.Died());
  bot.GetTally().WriteTo(report);
  report.AddProblems(driver.Problems());
}

}  // namespace bw
