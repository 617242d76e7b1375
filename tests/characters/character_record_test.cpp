/*
 * Checks that a character written to bytes comes back the same, and how old and invalid records
 * are treated. Write and Read carry a character through the record code; Read puts it on a node of
 * the running area, so a test can watch it live and die there. Connections, such as a destination,
 * travel apart from the record and are loaded after it.
 */
#include "characters/character_record.h"

#include "characters/clearing_test.h"
#include "characters/controllers/robot_controller.h"
#include "characters/rig/character_rig.h"
#include "core/saves/save_version.h"
#include "engine/storage/binary.h"

namespace bw {
namespace {

using namespace std::string_literals;

class CharacterRecordTest : public ClearingTest {
 protected:
  static std::string Write(const Character& character) {
    BinaryWriter writer;
    WriteCharacter(writer, character);
    return writer.Bytes();
  }

  // The reader must stand at its end afterwards, so a field that is written but not read fails
  // here even if the values look right.
  static Character& Read(const std::string& bytes, int version = save_version::kCurrent) {
    BinaryReader reader(bytes);
    Character& character = ReadCharacter(reader, version, At({7, 7}));
    EXPECT_TRUE(reader.AtEnd());
    return character;
  }
};

TEST_F(CharacterRecordTest, HasAFixedLayout) {
  // The s suffix is needed: a plain literal would end at its first zero byte.
  const std::string bytes = "\x09\x02Zu"s                                   // a storm, and its name
                            + "\x01\0\0\0\x02\0\0\0\xfd\xff\x04\x05\x01"s   // the stats, female
                            + "\0\x07\0\x03"s                               // as a mate
                            + "\0\0\x02\x1a\0"s                             // no rig; a key in the near hand
                            + "\x01\x04\0\0\x0a\0\x06\0\x08\0"s + "\x01"s;  // its life; facing left
  const Character& storm = Read(bytes);
  EXPECT_EQ(storm.Name(), "Zu");
  EXPECT_EQ((std::array{storm.Fame(), storm.Money(), storm.Strength(), storm.Damage(), storm.Armor()}),
            (std::array{1, 2, -3, 4, 5}));
  EXPECT_EQ((std::array{storm.MateStartYear(), storm.MateDifficulty(), storm.Life().BirthYear(),
                        storm.Life().RemainingLife(), storm.Life().TopLifespanReached()}),
            (std::array{7, 3, 10, 6, 8}));
  EXPECT_EQ(storm.Item1()->Type(), EquipmentType::Key);
  // Writing must give back the same bytes, so a field added to the reader or the writer alone is
  // noticed.
  EXPECT_EQ(Write(storm), bytes);
}

TEST_F(CharacterRecordTest, AHeroComesBackTheSameAndStillMortal) {
  // The ages fall into different stages of life, which have different sprites.
  for (const int age : {16, 40, 80}) {
    Character& hero = Put(CharacterFactory::CreateHero(CharacterType::All, true), {7, 3});
    hero.Life().Initialize(86, age);
    hero.SetTrait2(LootFactory::Create(EquipmentType::Swimmer));
    Character& loaded = Read(Write(hero));
    EXPECT_EQ(Write(loaded), Write(hero));
    EXPECT_TRUE(loaded.Abilities().WalkOnWater);
    EXPECT_EQ(loaded.Rig()->GetPart(CharacterRigPart::Armor).sprite,
              hero.Rig()->GetPart(CharacterRigPart::Armor).sprite);
    // A lifespan equal to the age ends the life. The node empties only if the loaded hero still
    // reacts to its own death, and is then free for the next round.
    loaded.Life().SetLifespan(age);
    EXPECT_TRUE(At({7, 7}).Characters().empty());
  }
}

TEST_F(CharacterRecordTest, AnOldFileKnowsARobotByItsHead) {
  const auto readAsOldFodder = [](CharacterType type) -> Character& {
    // The type is the first byte. With zero in its place and version 4, the reader has to work the
    // type out from the rest of the record.
    return Read("\0"s + Write(CharacterFactory::CreateFodder(type, 1)).substr(1), 4);
  };
  EXPECT_EQ(readAsOldFodder(CharacterType::Raider).GetCharacterType(), Area().Skin().fodderType);
  const Character& robot = readAsOldFodder(CharacterType::Robot);
  EXPECT_EQ(robot.GetCharacterType(), CharacterType::Robot);
  EXPECT_EQ(robot.Abilities().NodeDamageValue, 10);
  // The robot must be driven by this controller, not merely carry one on its object.
  EXPECT_EQ(&robot.Controller(), robot.Object().Get<RobotController>());
}

TEST_F(CharacterRecordTest, RefusesAnUnknownTypeAndASecondHero) {
  // The type is checked first, so one byte is enough; 0x0c is the 12 of the message.
  EXPECT_THROW(Read("\x0c"), CorruptData);
  EXPECT_TRUE(TakeProblem("Loaded character type is invalid: 12"));
  EXPECT_THROW(Read(Write(ThePlayer())), CorruptData);
}

TEST_F(CharacterRecordTest, ADestinationSurvivesOnlyWhereThereIsSomething) {
  Put(NodeType::Lair, {3, 7});
  struct Case {
    Coords destination;
    bool used, leader;
  };
  // A lair makes its troll a leader, a town does not; {4, 4} is an empty node, and {200, 4} lies
  // outside the area.
  for (const Case& c : {Case{{3, 7}, true, true}, Case{kHome, true, false}, Case{{4, 4}, false, false},
                        Case{{200, 4}, false, false}}) {
    Character& troll = PutTroll({7, 7});
    troll.ControllerAI()->HeadFor(c.destination);
    BinaryWriter writer;
    troll.SaveConnections(writer);
    Character& loaded = Read(Write(troll));
    BinaryReader reader(writer.Bytes());
    loaded.LoadConnections(reader, save_version::kCurrent);
    EXPECT_EQ(loaded.ControllerAI()->UseDestination(), c.used) << c.destination.ToString();
    EXPECT_EQ(loaded.IsLeader(), c.leader) << c.destination.ToString();
  }
}

}  // namespace
}  // namespace bw
