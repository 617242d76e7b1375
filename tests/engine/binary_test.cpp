/*
 * Writes values with BinaryWriter, compares the exact bytes, and reads them back with
 * BinaryReader, which throws CorruptData on input it cannot accept.
 */
#include "engine/storage/binary.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

using namespace std::string_literals;

BW_ENUM(Fruit, Apple, Pear)

TEST(Binary, WritesLittleEndianAndKeepsTheNearestValueThatFits) {
  BinaryWriter writer;
  writer.WriteInt16(-2);
  writer.WriteInt16(40000);
  writer.WriteUInt8(300);
  writer.WriteUInt8(-5);
  writer.WriteInt32(0x01020304);
  writer.WriteFloat(1);
  writer.WriteString(std::string(130, 'x'));
  // 40000 is cut to 32767, or FF 7F, and 300 to 255. The length 130 takes two bytes: its low seven
  // bits, 2, with the high bit set give 82, then 01.
  EXPECT_EQ(writer.Bytes(),
            "\xFE\xFF\xFF\x7F\xFF\x00\x04\x03\x02\x01\x00\x00\x80\x3F\x82\x01"s + std::string(130, 'x'));

  BinaryReader reader(writer.Bytes());
  EXPECT_EQ(reader.ReadInt16(), -2);
  EXPECT_EQ(reader.ReadInt16(), 32767);
  EXPECT_EQ(reader.ReadInt8(), -1);
  EXPECT_FALSE(reader.ReadBool());
  EXPECT_EQ(reader.ReadInt32(), 0x01020304);
  EXPECT_EQ(reader.ReadFloat(), 1);
  EXPECT_EQ(reader.ReadString().size(), 130);
  EXPECT_TRUE(reader.AtEnd());
}

TEST(Binary, RefusesBytesThatCannotBeRight) {
  EXPECT_THROW(BinaryReader("\x01").ReadInt16(), CorruptData);
  // These five bytes give a length of 2147483647 with no text behind it.
  EXPECT_THROW(BinaryReader("\xFF\xFF\xFF\xFF\x07").ReadString(), CorruptData);
  EXPECT_THROW(BinaryReader("\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80").ReadString(), CorruptData);
  EXPECT_THROW(BinaryReader("\xFF\xFF\xFF\x7F").ReadFloat(), CorruptData);
  EXPECT_THROW(BinaryReader("\x02").ReadEnum<Fruit>(), CorruptData);
}

}  // namespace
}  // namespace bw
