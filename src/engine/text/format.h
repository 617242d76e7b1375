#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace bw {

using FormatArg = std::variant<std::int64_t, double, std::string>;

struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Fills the places {0}, {1}… of a text that a translator wrote; "{{" and "}}" are braces. A number's place
// may name a form: {0:n0} groups thousands, {0:F1} has one decimal, {0:+#;-#;0} always shows the sign.
// Arguments are never read as patterns. Throws FormatError for a malformed place or a missing argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)...};
  return FormatList(pattern, list);
}

// A number as the player sees it: "12,500". Every sum of gold or fame, and every price, is written so.
inline std::string FormatNumber(int number) { return Format("{0:n0}", number); }

// A gain or a loss: "+12,500", "-3", "0".
inline std::string FormatSignedNumber(int number) { return (number > 0 ? "+" : "") + FormatNumber(number); }

}  // namespace bw
