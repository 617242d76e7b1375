#pragma once

#include "playtest/bot/bot.h"
#include "playtest/driver.h"
#include "playtest/report.h"

namespace bw {

// Each command fills in the report, and throws when it cannot go on.

void RunBot(const DriverOptions& options, const BotOptions& botOptions, Report& report);
void RunMonkey(const DriverOptions& options, int frames, Report& report);

void RunContent(const DriverOptions& options, Report& report);
void RunBench(DriverOptions options, Report& report);

// Saves again to `resave`, unless that is empty.
void RunLoad(DriverOptions options, const std::filesystem::path& file, const std::filesystem::path& resave,
             Report& report);

// Takes every series of pictures, or only the one named.
void RunShots(DriverOptions options, const std::filesystem::path& folder, const std::string& only,
              Report& report);

}  // namespace bw
