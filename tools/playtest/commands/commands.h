#pragma once

#include "playtest/driver.h"
#include "playtest/report.h"

namespace bw {

// Each command fills in the report, and throws when it cannot go on.

// Takes every series of pictures, or only the one named.
void RunShots(DriverOptions options, const std::filesystem::path& folder, const std::string& only,
              Report& report);

}  // namespace bw
