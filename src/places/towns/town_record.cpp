/*
 * Saves and loads a town in two passes: its own values first, then the owner and the mates. Each
 * load must read the same fields in the same order as its save. The town type is not stored but
 * worked out again at the end of LoadConnections.
 */
#include "characters/character_factory.h"
#include "characters/hero.h"
#include "core/saves/references.h"
#include "loot/loot_producer.h"
#include "places/towns/town.h"

namespace bw {

void Town::SaveObjects(BinaryWriter& writer) const {
  Node::SaveObjects(writer);
  writer.WriteBool(_haunted);
  writer.WriteColor(_colors.hair.To32());
  writer.WriteColor(_colors.skin.To32());
}

// The type has to wait for the connections: the neighbours and the owner that decide it are not all there
// yet.
void Town::LoadObjects(BinaryReader& reader, int saveFileVersion) {
  Node::LoadObjects(reader, saveFileVersion);
  _haunted = reader.ReadBool();
  _colors.hair = Color::From(reader.ReadColor());
  _colors.skin = Color::From(reader.ReadColor());
}

void Town::SaveConnections(BinaryWriter& writer) const {
  Node::SaveConnections(writer);
  // A dead owner, or one without a host node, is written as none, and the death year follows. The
  // year is left out when there is an owner, so the reader must branch the same way.
  const Character* owner = _owner && !_owner->Dead() && _owner->HostNode() ? Owner() : nullptr;
  WriteOptionalCharacter(writer, owner);
  if (!owner) writer.WriteInt16(_ownerDeathYear);

  // Null slots are skipped, so the count has to leave them out too; the loaded mates close up.
  writer.WriteCount(std::ranges::count_if(_mates, [](const Hero* mate) { return mate != nullptr; }));
  for (const Hero* mate : _mates) {
    if (mate) mate->SaveObjects(writer);
  }
}

void Town::LoadConnections(BinaryReader& reader, int saveFileVersion) {
  Node::LoadConnections(reader, saveFileVersion);
  SetOwner(ReadOptionalCharacter(reader));
  if (!_owner) _ownerDeathYear = reader.ReadInt16();

  const int mateCount = reader.ReadUInt8();
  BinaryReader::Require(mateCount <= kMaxMates, "a town has too many mates");
  for (int i = 0; i < mateCount; ++i) {
    Hero& mate = CharacterFactory::CreateHero(CharacterType::All, /*randomize=*/true);
    mate.LoadObjects(reader, saveFileVersion);
    BinaryReader::Require(mate.MateRequirement() != nullptr, "a mate asks for nothing");
    Lodge(mate);
    _mates.emplace_back(&mate);
  }

  // Held over RestoreTownType and put back, so that nothing SetTownType does to the countdown
  // outlasts the loading.
  const int yearsUntilTribute = Producer()->YearsUntilSpawn();
  RestoreTownType();
  Producer()->SetYearsUntilSpawn(yearsUntilTribute);
  MateCountChanged.Raise(mateCount);
  RefreshMateCountCallout();
}

void Town::RestoreTownType() {
  // The census comes first, so that the type is looked up by the name the standing holds after it.
  TakeCensus();
  SetTownType(GetTownType(_standing.typeName));
}

}  // namespace bw
