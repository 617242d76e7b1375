#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace bw {

// Builds little-endian bytes in memory. A number too wide for its field is stored as the nearest that fits.
class BinaryWriter {
 public:
  void WriteBool(bool value) { WriteUInt8(value ? 1 : 0); }
  void WriteUInt8(std::int64_t value) { _bytes.push_back(static_cast<char>(Saturate<std::uint8_t>(value))); }
  void WriteInt8(std::int64_t value) { _bytes.push_back(static_cast<char>(Saturate<std::int8_t>(value))); }
  void WriteInt16(std::int64_t value);
  void WriteInt32(std::int64_t value);
  void WriteFloat(float value);
  // Two floats.
  void WriteVec2(Vec2 value);
  // The byte count in 7-bit groups, then the bytes.
  void WriteString(std::string_view text);
  // Three bytes: alpha is not stored.
  void WriteColor(Color32 color);
  // One byte.
  template <NamedEnum E>
  void WriteEnum(E value) {
    WriteUInt8(ToInt(value));
  }
  // One byte. Returns the count as stored, which is how many entries must follow.
  int WriteCount(std::size_t count);

  const std::string& Bytes() const { return _bytes; }

 private:
  void WriteBits(std::uint32_t bits, int byteCount);

  std::string _bytes;
};

// Thrown for bytes that are not what their reader needs.
struct CorruptData : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads what BinaryWriter wrote. The bytes are outside input: running past their end, a float that is not
// finite and a value outside its enumeration all throw CorruptData.
class BinaryReader {
 public:
  // The bytes must outlive the reader.
  explicit BinaryReader(std::string_view bytes) : _rest(bytes) {}

  bool ReadBool() { return ReadUInt8() != 0; }
  int ReadUInt8() { return static_cast<int>(ReadBits(1)); }
  int ReadInt8() { return static_cast<std::int8_t>(ReadBits(1)); }
  int ReadInt16() { return static_cast<std::int16_t>(ReadBits(2)); }
  int ReadInt32() { return static_cast<std::int32_t>(ReadBits(4)); }
  float ReadFloat();
  Vec2 ReadVec2();
  std::string ReadString();
  Color32 ReadColor();
  template <NamedEnum E>
  E ReadEnum() {
    const int value = ReadUInt8();
    Require(value < kEnumCount<E>, "a value lies outside its enumeration");
    return static_cast<E>(value);
  }

  bool AtEnd() const { return _rest.empty(); }
  // Throws CorruptData unless `condition` holds.
  static void Require(bool condition, std::string_view problem);

 private:
  std::string_view Take(std::size_t count);
  std::uint32_t ReadBits(int byteCount);

  std::string_view _rest;
};

}  // namespace bw
