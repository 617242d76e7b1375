/*
 * Prints log lines to stderr through one spdlog logger, made on first use, and then hands them to
 * the subscribers of Written.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace bw {
namespace {

spdlog::level::level_enum ToSpdlog(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    // Leaves the switch for the return below, which thus also serves values outside the
    // enumeration.
    case LogLevel::Error: break;
  }
  return spdlog::level::err;
}

spdlog::logger& Logger() {
  static spdlog::logger logger = [] {
    spdlog::logger made("", std::make_shared<spdlog::sinks::stderr_sink_st>());
    made.set_pattern("%l: %v");
    made.set_level(spdlog::level::warn);
    return made;
  }();
  return logger;
}

}  // namespace

void Log::SetPrintLevel(LogLevel level) { Logger().set_level(ToSpdlog(level)); }

void Log::Write(LogLevel level, const std::string& line) {
  Logger().log(ToSpdlog(level), spdlog::string_view_t(line));
  // Outside the logger, so the print level does not hold it back.
  Written.Raise(level, line);
}

}  // namespace bw
