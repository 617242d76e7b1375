/*
 * Fills a pattern in one pass from left to right. FormatList copies plain characters and hands
 * what stands between two braces to FormatPlace, which picks the argument and passes a number with
 * a form on to FormatInForm. An error throws out of the whole call, so no half-filled text is
 * returned. Grouping takes its separator from the current language.
 */
#include "engine/text/format.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/text/localization.h"

namespace bw {
namespace {

// Takes 0 to 255 in digits alone: from_chars refuses an empty text, a sign or 256, and the end
// check refuses "1x".
std::size_t ParseSmallNumber(std::string_view digits) {
  std::uint8_t number = 0;
  const char* end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), end, number);
  if (result.ec != std::errc{} || result.ptr != end) throw FormatError("A place in a text is malformed.");
  return number;
}

// Goes leftwards from the point, so an insertion never shifts a place still to come: "-1234567.5"
// becomes "-1234,567.5", then "-1,234,567.5". The strict comparison keeps "-123" from becoming
// "-,123".
std::string GroupThousands(std::string number) {
  const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
  for (std::size_t end = std::min(number.find('.'), number.size()); end > firstDigit + 3; end -= 3) {
    number.insert(end - 3, Localization::ThousandsSeparator());
  }
  return number;
}

// `form` must not be empty, as its first character is read unchecked; FormatPlace sees to that.
std::string FormatInForm(double number, std::string_view form) {
  if (form == "+#;-#;0") return number == 0 ? "0" : fmt::format("{:+.0f}", number);
  const bool grouped = form[0] == 'n' || form[0] == 'N';
  if (!grouped && form[0] != 'f' && form[0] != 'F')
    throw FormatError("A place in a text has an unknown form.");
  std::string fixed = fmt::format("{:.{}f}", number, ParseSmallNumber(form.substr(1)));
  return grouped ? GroupThousands(std::move(fixed)) : fixed;
}

// `place` is what stands between the braces.
std::string FormatPlace(std::string_view place, std::span<const FormatArg> args) {
  const std::size_t colon = std::min(place.find(':'), place.size());
  const std::size_t index = ParseSmallNumber(place.substr(0, colon));
  if (index >= args.size()) throw FormatError("A text has more places than arguments.");
  if (const auto* text = std::get_if<std::string>(&args[index])) return *text;

  const auto* whole = std::get_if<std::int64_t>(&args[index]);
  const double number = whole ? static_cast<double>(*whole) : std::get<double>(args[index]);
  if (colon + 1 < place.size()) return FormatInForm(number, place.substr(colon + 1));
  // Printed from the integer itself, since a double is exact only up to 2^53.
  return whole ? fmt::to_string(*whole) : fmt::format("{:g}", number);
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c != '{' && c != '}') {
      text += c;
    } else if (i + 1 < pattern.size() && pattern[i + 1] == c) {
      text += pattern[i++];
    } else {
      const std::size_t close = pattern.find('}', i);
      // A lone "}" finds itself as `close`, so it needs a test of its own.
      if (c == '}' || close == std::string_view::npos) throw FormatError("A brace in a text has no partner.");
      text += FormatPlace(pattern.substr(i + 1, close - i - 1), args);
      i = close;
    }
  }
  return text;
}

}  // namespace bw
