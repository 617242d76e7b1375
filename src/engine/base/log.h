#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/base/enum.h"
#include "engine/base/event.h"

// Named enumerations print as their member's name.
template <bw::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
  auto format(E value, fmt::format_context& context) const {
    return fmt::formatter<std::string_view>::format(bw::EnumName(value), context);
  }
};

namespace bw {

enum class LogLevel { Info, Warning, Error };

// Diagnostics. A warning or an error means that something is wrong with the program or its files:
// tests and the playtest tool fail on them.
class Log {
 public:
  template <typename... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  // Lines below this level are not printed. It starts at Warning.
  static void SetPrintLevel(LogLevel level);

  // Raised for every line, printed or not.
  static inline Event<LogLevel, const std::string&> Written;

 private:
  static void Write(LogLevel level, const std::string& line);
};

}  // namespace bw
