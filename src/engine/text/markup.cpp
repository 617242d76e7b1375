/*
 * Turns tagged UTF-8 into coloured characters by eating the text from the front. ParseMarkup tries
 * an opening tag, a closing tag and a word joiner in turn, and takes a single character only when
 * none fits; that step always removes at least one byte, so the loop ends. EscapeMarkup relies on
 * this: the joiner it adds after "<" breaks the tag and is dropped again here.
 */
#include "engine/text/markup.h"

#include <bit>

#include "engine/text/text_block.h"

namespace bw {
namespace {

constexpr std::string_view kOpenTag = "<color=";
constexpr std::string_view kCloseTag = "</color>";
// An unseen character; after a "<" it keeps a tag from forming.
constexpr std::string_view kWordJoiner = "\u2060";

// Removes the first character. A byte that starts no valid sequence goes alone, as a replacement mark.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  // The leading ones give the length: 0xE2 has three, so two bytes follow and the mask below keeps
  // its low four bits. A stray continuation byte gives 0 and is refused.
  const int following = std::countl_one(lead) - 1;
  if (following < 1 || following > 3 || following > std::ssize(text)) return kReplacementMark;
  char32_t character = lead & (0x3F >> following);
  for (const char byte : text.substr(0, following)) {
    // Only the first byte is gone by now, so a letter after a cut sequence is still read in its
    // own right.
    if ((byte & 0xC0) != 0x80) return kReplacementMark;
    character = character << 6 | (byte & 0x3F);
  }
  constexpr std::array<char32_t, 3> kSmallest{0x80, 0x800, 0x10000};
  const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
  // Refuses surrogates and needlessly long forms, such as 0xC0 0xAF for "/".
  if (character < kSmallest[following - 1] || character > 0x10FFFF || surrogate) return kReplacementMark;
  text.remove_prefix(following);
  return character;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::optional<Color> TakeOpenTag(std::string_view& text) {
  if (!text.starts_with(kOpenTag)) return std::nullopt;
  const std::size_t end = text.find('>');
  if (end == std::string_view::npos) return std::nullopt;
  const std::optional<Color> color = Color::Parse(text.substr(kOpenTag.size(), end - kOpenTag.size()));
  // The text is left untouched unless the colour parses, so a bad tag shows as written.
  if (color) text.remove_prefix(end + 1);
  return color;
}

}  // namespace

std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  for (const char byte : text) {
    escaped += byte;
    if (byte == '<') escaped += kWordJoiner;
  }
  return escaped;
}

std::vector<ColoredCharacter> ParseMarkup(std::string_view text, Color color) {
  std::vector<ColoredCharacter> characters;
  characters.reserve(text.size());
  std::vector<Color> tags;
  while (!text.empty()) {
    if (const std::optional<Color> opened = TakeOpenTag(text)) {
      // Multiplied by the base alpha, not the outer tag's, so nested tags do not fade further: 0.5
      // in a base of 0.5 gives 0.25 at any depth.
      tags.push_back(opened->WithAlpha(opened->a * color.a));
    } else if (!tags.empty() && TakePrefix(text, kCloseTag)) {
      tags.pop_back();
    } else if (!TakePrefix(text, kWordJoiner)) {
      characters.push_back({TakeCharacter(text), tags.empty() ? color : tags.back()});
    }
  }
  return characters;
}

}  // namespace bw
