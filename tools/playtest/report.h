/*
 * Gathers ready-made JSON members and, apart from them, a list of problems. Each Set turns its
 * value into JSON text at once, so a nested report goes in as it stands at that moment, and ToJson
 * only joins the members in the order they were set.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace bw {

// What a command has to say, as one JSON object.
class Report {
 public:
  template <typename Number>
    requires std::is_arithmetic_v<Number>
  void Set(std::string_view key, Number value) {
    Add(key, fmt::format("{}", value));
  }
  void Set(std::string_view key, std::string_view text) { Add(key, Quote(text)); }
  void Set(std::string_view key, const Report& nested) { Add(key, nested.ToJson()); }
  void Set(std::string_view key, const std::vector<int>& list) {
    Add(key, fmt::format("[{}]", fmt::join(list, ",")));
  }

  // Each makes the command fail.
  void AddProblems(const std::vector<std::string>& problems) {
    _problems.insert(_problems.end(), problems.begin(), problems.end());
  }
  const std::vector<std::string>& Problems() const { return _problems; }

  std::string ToJson() const { return fmt::format("{{{}}}", fmt::join(_members, ",")); }

 private:
  static std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
      const bool plain = c != '"' && c != '\\' && static_cast<unsigned char>(c) >= ' ';
      quoted += plain ? std::string(1, c) : fmt::format("\\u{:04x}", int{c});
    }
    return quoted + '"';
  }
  void Add(std::string_view key, const std::string& json) { _members.push_back(Quote(key) + ":" + json); }

  std::vector<std::string> _members;
  std::vector<std::string> _problems;
};

}  // namespace bw
