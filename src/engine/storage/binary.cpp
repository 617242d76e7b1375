/*
 * Encodes values as bytes, lowest first, and decodes them under checks. Each read ends in Take,
 * which throws when too few bytes are left and otherwise moves past those it returns. Fields carry
 * no type marks, so reads must follow the order of the writes.
 */
#include "engine/storage/binary.h"

#include <bit>

namespace bw {

void BinaryWriter::WriteInt16(std::int64_t value) { WriteBits(Saturate<std::int16_t>(value), 2); }

void BinaryWriter::WriteInt32(std::int64_t value) { WriteBits(Saturate<std::int32_t>(value), 4); }

void BinaryWriter::WriteFloat(float value) { WriteBits(std::bit_cast<std::uint32_t>(value), 4); }

void BinaryWriter::WriteVec2(Vec2 value) {
  WriteFloat(value.x);
  WriteFloat(value.y);
}

void BinaryWriter::WriteString(std::string_view text) {
  std::size_t length = text.size();
  // The high bit says that another group follows: 300 becomes 0xAC, 0x02.
  for (; length >= 0x80; length >>= 7) WriteBits((length & 0x7F) | 0x80, 1);
  WriteBits(length, 1);
  _bytes += text;
}

void BinaryWriter::WriteColor(Color32 color) {
  for (const std::uint8_t channel : {color.r, color.g, color.b}) WriteUInt8(channel);
}

int BinaryWriter::WriteCount(std::size_t count) {
  // A count of 300 is stored as 255, so the caller must then write just 255 entries.
  const int stored = Saturate<std::uint8_t>(static_cast<std::int64_t>(count));
  WriteUInt8(stored);
  return stored;
}

void BinaryWriter::WriteBits(std::uint32_t bits, int byteCount) {
  for (int i = 0; i < byteCount; ++i) _bytes.push_back(static_cast<char>(bits >> (8 * i)));
}

float BinaryReader::ReadFloat() {
  const auto value = std::bit_cast<float>(ReadBits(4));
  Require(std::isfinite(value), "a number is not finite");
  return value;
}

Vec2 BinaryReader::ReadVec2() {
  const float x = ReadFloat();
  return {x, ReadFloat()};
}

std::string BinaryReader::ReadString() {
  std::size_t length = 0;
  for (int shift = 0;; shift += 7) {
    // Five groups, at shifts 0 to 28, are allowed; a sixth is refused.
    Require(shift < 35, "a text's length is malformed");
    const std::size_t group = ReadBits(1);
    length |= (group & 0x7F) << shift;
    if (group < 0x80) return std::string(Take(length));
  }
}

Color32 BinaryReader::ReadColor() {
  Color32 color;
  for (std::uint8_t* channel : {&color.r, &color.g, &color.b}) *channel = ReadUInt8();
  return color;
}

void BinaryReader::Require(bool condition, std::string_view problem) {
  if (!condition) throw CorruptData(std::string(problem));
}

std::string_view BinaryReader::Take(std::size_t count) {
  // Checked first, because substr would quietly return fewer bytes.
  Require(count <= _rest.size(), "the data ends too early");
  const std::string_view taken = _rest.substr(0, count);
  _rest.remove_prefix(count);
  return taken;
}

std::uint32_t BinaryReader::ReadBits(int byteCount) {
  const std::string_view bytes = Take(byteCount);
  std::uint32_t bits = 0;
  // Widened as unsigned, since a signed char of 0x80 or more would fill the higher bits with ones.
  for (int i = 0; i < byteCount; ++i) bits |= std::uint32_t{static_cast<std::uint8_t>(bytes[i])} << (8 * i);
  return bits;
}

}  // namespace bw
