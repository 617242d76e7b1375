#include "engine/text/text_block.h"

#include "engine/text/markup.h"
#include "engine/text/typeface.h"

namespace bw {
namespace {

constexpr float kLineHeight = 1.2F;
constexpr float kShrinkStep = 0.95F;
constexpr float kSmallestShare = 0.5F;
constexpr float kSmallestSize = 10;
// Under this a text would be no more than a smudge: a room that holds a word not even at this size is left.
constexpr float kTiniestSize = 4;
// Text that is given exactly the room that it asked for must still fit after rounding.
constexpr float kSlack = 0.05F;

}  // namespace

void TextBlock::Layout(std::string_view text, const TextStyle& style, Vec2 room) {
  if (text != _text || style != _askedStyle) {
    _text = text;
    _askedStyle = style;
    Shape();
  } else if (room == _room) {
    return;
  }
  _room = room;
  room += kSlack;

  _style = style;
  const float readable =
      style.minSize > 0 ? style.minSize : std::max(style.size * kSmallestShare, kSmallestSize);
  const float smallest = std::min(style.size, readable);
  const float tiniest = std::min(style.size, kTiniestSize);
  for (bool wrap = style.wrap;;) {
    BreakLines(wrap ? room.x / _style.size : std::numeric_limits<float>::infinity());
    // The letters of a lone line need none of the space that keeps lines apart.
    const float height = _lines.size() == 1 ? _style.size : _size.y;
    if (_size.x <= room.x && height <= room.y) break;
    if (_style.size > smallest) {
      _style.size = std::max(smallest, _style.size * kShrinkStep);
    } else if (!wrap && style.minSize > 0) {
      // A line that may shrink no further is broken after all, and its lines are as large as they fit.
      wrap = true;
      _style.size = style.size;
    } else if (_style.size > tiniest) {
      // A word that no line holds, or lines that the room does not hold: smaller letters, but never a word
      // cut in two, nor a line outside the room.
      _style.size = std::max(tiniest, _style.size * kShrinkStep);
    } else {
      break;
    }
  }
  _style.outline *= style.size > 0 ? _style.size / style.size : 1;
  PlaceGlyphs();
}

void TextBlock::Shape() {
  _letters.clear();
  for (auto [character, color] : ParseMarkup(_text, _askedStyle.color)) {
    if (character == '\t') character = ' ';
    if (character < ' ' && character != '\n') continue;

    Font font = _askedStyle.font;
    Typeface::Glyph glyph = Typeface::Of(font).Find(character);
    for (const char32_t standIn : {character, kReplacementMark}) {
      if (glyph.index != 0) break;
      font = Font::Body;
      glyph = Typeface::Of(font).Find(standIn);
    }
    if (!_letters.empty() && _letters.back().font == font) {
      _letters.back().advance += Typeface::Of(font).Kerning(_letters.back().glyph, glyph.index);
    }
    _letters.push_back({character, font, glyph.index, glyph.advance, color});
  }
}

void TextBlock::BreakLines(float width) {
  _lines.clear();
  Line line;
  std::optional<Line> upToBreak;  // the line as it would be if broken at its last space or hyphen
  std::size_t afterBreak = 0;     // where the next line would then begin
  float sinceBreak = 0;           // and how wide it would already be
  const auto finish = [&](const Line& finished, std::size_t next, float carried) {
    _lines.push_back(finished);
    line = {next, next, carried};
    upToBreak.reset();
  };

  for (std::size_t i = 0; i < _letters.size(); ++i) {
    const Letter& letter = _letters[i];
    line.end = i;
    if (letter.character == '\n') {
      finish(line, i + 1, 0);
      continue;
    }
    if (letter.character == ' ') {
      if (i > line.begin && _letters[i - 1].character != ' ') upToBreak = line;
      afterBreak = i + 1;
      sinceBreak = 0;
      line.width += letter.advance;
      continue;
    }
    if (upToBreak && line.width + letter.advance > width) finish(*upToBreak, afterBreak, sinceBreak);
    line.width += letter.advance;
    sinceBreak += letter.advance;
    if (BreaksAfter(i) && i > line.begin) {
      upToBreak = Line{line.begin, i + 1, line.width};
      afterBreak = i + 1;
      sinceBreak = 0;
    }
  }
  line.end = _letters.size();
  if (!_letters.empty()) _lines.push_back(line);

  _size = {0, static_cast<float>(_lines.size()) * kLineHeight * _style.size};
  for (const Line& each : _lines) _size.x = std::max(_size.x, each.width * _style.size);
}

bool TextBlock::BreaksAfter(std::size_t index) const {
  // Within a word, as in "Bartholomew-Winterbourne", but not in "-5" or "2-6".
  constexpr char32_t kHyphen = 0x2010;
  const char32_t character = _letters[index].character;
  if ((character != '-' && character != kHyphen) || index == 0 || index + 1 == _letters.size()) return false;
  const auto isLetter = [](char32_t each) { return each > ' ' && each != '-' && (each < '0' || each > '9'); };
  return isLetter(_letters[index - 1].character) && isLetter(_letters[index + 1].character);
}

std::vector<std::u32string> TextBlock::Lines() const {
  std::vector<std::u32string> lines;
  for (const Line& line : _lines) {
    std::u32string& shown = lines.emplace_back();
    for (std::size_t i = line.begin; i < line.end; ++i) shown += _letters[i].character;
  }
  return lines;
}

void TextBlock::PlaceGlyphs() {
  _glyphs.clear();
  const float share = _style.align == TextAlign::Left ? 0 : _style.align == TextAlign::Center ? 0.5F : 1;
  // Capitals and figures stand in the middle of their line.
  Vec2 pen(0, -(kLineHeight + Typeface::Of(_style.font).CapHeight()) / 2 * _style.size);
  for (const Line& line : _lines) {
    pen.x = (_size.x - line.width * _style.size) * share;
    for (const Letter& letter : std::span(_letters).subspan(line.begin, line.end - line.begin)) {
      if (letter.character != ' ') _glyphs.push_back({letter.font, letter.glyph, pen, letter.color});
      pen.x += letter.advance * _style.size;
    }
    pen.y -= kLineHeight * _style.size;
  }
}

}  // namespace bw
