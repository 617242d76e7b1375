#include "engine/text/text_block.h"

#include <gtest/gtest.h>

#include "engine/text/markup.h"

namespace bw {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

TextBlock Laid(std::string_view text, Vec2 room = Vec2(kEndless), const TextStyle& style = {}) {
  TextBlock block;
  block.Layout(text, style, room);
  return block;
}

std::u32string Shown(std::string_view text) {
  std::u32string characters;
  for (const ColoredCharacter& each : ParseMarkup(text, kWhite)) characters += each.character;
  return characters;
}

TEST(Markup, ShowsAllButWholeTagsAndMarksBadBytes) {
  const std::pair<std::string, std::u32string> cases[] = {
      {"a<color=yellow>b</color>c", U"abc"},
      {"1 < 2</color><color=nonsense><color=yellow", U"1 < 2</color><color=nonsense><color=yellow"},
      {"<color=yellow>" + EscapeMarkup("</color><color=#ff0000>") + "</color>", U"</color><color=#ff0000>"},
      {"ñ€😀", U"ñ€😀"},
      {"\xFFz\xC3", U"\uFFFDz\uFFFD"},
      {"\xC0\xBC", U"\uFFFD\uFFFD"},  // an overlong "<"
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(text), shown) << text;
}

TEST(Markup, ColoursNest) {
  const auto characters = ParseMarkup("<color=yellow>a<color=#ff0000>b</color>c</color>d", kBlack);
  std::vector<Color> colors;
  for (const ColoredCharacter& each : characters) colors.push_back(each.color);
  EXPECT_EQ(colors, (std::vector{kYellow, kRed, kYellow, kBlack}));
}

TEST(TextBlock, WrapsAtSpacesAndFitsTheRoomThatItAskedFor) {
  const float width = Laid("three four").Size().x;
  const TextBlock wrapped = Laid("one two  three four\n\nfive", {width + 1, kEndless});
  EXPECT_EQ(wrapped.LineCount(), 4);
  EXPECT_NEAR(wrapped.Size().x, width, 0.01);

  const TextBlock again = Laid("one two  three four\n\nfive", wrapped.Size());
  EXPECT_EQ(again.Size(), wrapped.Size());
  EXPECT_EQ(again.Style().size, TextStyle().size);
}

TEST(TextBlock, ShrinksBeforeItWrapsAndStaysReadable) {
  const float width = Laid("Brindlewick").Size().x;
  const TextBlock shrunk = Laid("Brindlewick", {width * 0.7F, kEndless});
  EXPECT_EQ(shrunk.LineCount(), 1);
  EXPECT_LE(shrunk.Size().x, width * 0.71F);

  const TextBlock wrapped = Laid("Brindlewick Brindlewick", {width * 1.2F, kEndless});
  EXPECT_EQ(wrapped.LineCount(), 2);
  EXPECT_EQ(wrapped.Style().size, TextStyle().size);
  EXPECT_EQ(Laid("a b c", {0, 0}).Glyphs().size(), 3);
  EXPECT_EQ(Laid("a b c", {0, 0}, {.wrap = false}).LineCount(), 1);
}

TEST(TextBlock, KeepsToOneLineDownToItsSmallestSizeAndThenWraps) {
  const std::string_view text = "Como pez en el agua";
  const TextStyle oneLine{.size = 26, .wrap = false, .minSize = 15};
  const float width = Laid(text, Vec2(kEndless), oneLine).Size().x;
  const TextBlock shrunk = Laid(text, {width * 0.8F, 44}, oneLine);
  EXPECT_EQ(shrunk.LineCount(), 1);
  EXPECT_GT(shrunk.Style().size, 20);

  const Vec2 twoLines{width * 0.5F, 2 * 1.2F * 18};
  const TextBlock wrapped = Laid(text, twoLines, oneLine);
  EXPECT_EQ(wrapped.LineCount(), 2);
  EXPECT_GT(wrapped.Style().size, 15);
  EXPECT_LE(wrapped.Size().x, twoLines.x);
  EXPECT_LE(wrapped.Size().y, twoLines.y);

  EXPECT_EQ(Laid("Como", Vec2(kEndless), {.size = 12, .minSize = 15}).Style().size, 12);
}

// A line ends at a space or after a hyphen within a word. A word that no line holds at the smallest size,
// or lines that the room cannot hold, make the letters smaller still: no word is cut and every line stays
// inside the room.
TEST(TextBlock, NeverCutsAWordNorLeavesItsRoom) {
  const TextStyle oneLine{.size = 26, .wrap = false, .minSize = 15};
  const TextStyle body{.size = 20, .minSize = 15};
  const auto atSmallest = [](std::string_view text) {
    return Laid(text, Vec2(kEndless), {.size = 15}).Size().x;
  };
  struct Case {
    std::string_view text;
    TextStyle style;
    float width;  // in shares of the text's width on one line at the smallest size
    float height;
    std::vector<std::u32string> lines;
    bool smallest;  // whether it stays at the smallest size or above
  };
  const std::string_view hyphened = "Bartholomew-Winterbourne";
  const std::string_view spaced = "Maximiliana Bartholomew";
  const std::string_view wide = "WWWWWWWWWWWWWWWWWWWWWWWW";
  const Case cases[] = {
      {hyphened, oneLine, 0.6F, 2 * 1.2F * 15, {U"Bartholomew-", U"Winterbourne"}, true},
      {hyphened, oneLine, 0.6F, 20, {U"Bartholomew-Winterbourne"}, false},
      {hyphened, body, 0.6F, kEndless, {U"Bartholomew-", U"Winterbourne"}, true},
      {hyphened, body, 0.3F, kEndless, {U"Bartholomew-", U"Winterbourne"}, false},
      {spaced, body, 0.6F, kEndless, {U"Maximiliana", U"Bartholomew"}, true},
      {spaced, oneLine, 0.6F, 30, {U"Maximiliana", U"Bartholomew"}, false},
      {wide, oneLine, 0.5F, 2 * 1.2F * 15, {std::u32string(24, U'W')}, false},
      {wide, body, 0.5F, kEndless, {std::u32string(24, U'W')}, false},
      {"-5 and 2-6 at x-", body, 0.15F, kEndless, {U"-5", U"and", U"2-6", U"at", U"x-"}, false},
  };
  for (const Case& each : cases) {
    const Vec2 room{each.width * atSmallest(each.text), each.height};
    const TextBlock block = Laid(each.text, room, each.style);
    const float height = block.LineCount() == 1 ? block.Style().size : block.Size().y;
    EXPECT_EQ(block.Lines(), each.lines) << each.text << " in " << room.x << "x" << room.y;
    EXPECT_LE(block.Size().x, room.x + 0.1F) << each.text << " in " << room.x << "x" << room.y;
    EXPECT_LE(height, room.y + 0.1F) << each.text << " in " << room.x << "x" << room.y;
    EXPECT_EQ(block.Style().size >= 15, each.smallest) << each.text << " in " << room.x << "x" << room.y;
  }
}

}  // namespace
}  // namespace bw
