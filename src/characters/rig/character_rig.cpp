#include "characters/rig/character_rig.h"

#include "characters/rig/character_skin.h"
#include "engine/base/dice.h"
#include "engine/scene/scene.h"
#include "engine/storage/binary.h"
#include "loot/loot_factory.h"

namespace bw {
namespace {

using enum CharacterRigPart;

constexpr int kMinSecondsBetweenBlinks = 2;
constexpr int kMaxSecondsBetweenBlinks = 9;
constexpr float kBlinkTime = 0.2F;

constexpr std::array<CharacterRigPart, kEnumCount<EquipmentSlot>> kWornParts{Headwear, Armor, Item_Front,
                                                                             Item_Back};
// The shadow belongs to the figure, not to the look.
constexpr auto kLookParts = std::span(kEnumValues<CharacterRigPart>).subspan<1>();

}  // namespace

CharacterRig::CharacterRig(Figure& figure) : _figure(figure) {
  // Items are drawn for the near hand.
  Piece(Item_Back).mirrored = true;
  SetEyesOpen(true);
}

CharacterRig& CharacterRig::Create(SceneObject& parent) {
  SceneObject& object = parent.AddChild("Figure");
  return object.Add<CharacterRig>(object.Add<Figure>(kFigureName));
}

const FigurePiece& CharacterRig::GetPart(CharacterRigPart part) const {
  return _figure.Pieces()[ToInt(part)];
}

void CharacterRig::SetPart(CharacterRigPart part, const Sprite* sprite) {
  Piece(part).sprite = sprite;
  Changed.Raise();
}

void CharacterRig::SetPart(CharacterRigPart part, Color color) { Paint(std::array{part}, color); }

void CharacterRig::SetSkinColor(Color color) { Paint(std::array{Head, Ear, Nose}, color); }

void CharacterRig::SetHairColor(Color color) { Paint(std::array{Hair, Hair_Back, Facial_Hair}, color); }

void CharacterRig::BlackOut() { Paint(kEnumValues<CharacterRigPart>, kBlack); }

void CharacterRig::Paint(std::span<const CharacterRigPart> parts, Color color) {
  for (const CharacterRigPart part : parts) Piece(part).color = color;
  Changed.Raise();
}

void CharacterRig::Wear(EquipmentSlot slot, EquipmentType type) {
  const bool empty = type == EquipmentType::None;
  if (slot == EquipmentSlot::Item1) Piece(Elbow_Front).visible = empty || !LootFactory::GetHideForearm(type);
  // A trait is a hat in the first slot and a garment in the second.
  const int index = slot == EquipmentSlot::Trait2 ? 1 : 0;
  SetPart(kWornParts[ToInt(slot)], empty ? nullptr : LootFactory::GetEquiptStrite(type, index));
}

void CharacterRig::Wear(std::span<const EquipmentType> slots) {
  for (const EquipmentSlot slot : kEnumValues<EquipmentSlot>) {
    Wear(slot, ToInt(slot) < std::ssize(slots) ? slots[ToInt(slot)] : EquipmentType::None);
  }
}

void CharacterRig::CopyRig(const CharacterRig& source) {
  for (const CharacterRigPart part : kLookParts) {
    Piece(part).sprite = source.GetPart(part).sprite;
    Piece(part).color = source.GetPart(part).color;
  }
}

bool CharacterRig::SpritesMatchType(CharacterType type) const {
  const Sprite* head = GetPart(Head).sprite;
  return head && head->BaseName().starts_with(CharacterSkin::Prefix(type));
}

void CharacterRig::SetBlinkingOn(bool on) {
  if (on == _blinkingOn) return;
  _blinkingOn = on;
  RestartBlinking();
}

void CharacterRig::RestartBlinking() {
  _blink.Stop();
  SetEyesOpen(true);
  if (_blinkingOn && IsActiveAndEnabled()) _blink = StartRoutine(Blink());
}

void CharacterRig::SetEyesOpen(bool open) {
  // A costume may have no eyelids.
  Piece(Eyes_Neutral).visible = open || !Piece(Eyes_Closed).sprite;
  Piece(Eyes_Closed).visible = !open;
}

Routine CharacterRig::Blink() {
  for (;;) {
    co_await Seconds(
        static_cast<float>(Dice::Looks().Between(kMinSecondsBetweenBlinks, kMaxSecondsBetweenBlinks)));
    SetEyesOpen(false);
    co_await Seconds(kBlinkTime);
    SetEyesOpen(true);
  }
}

std::vector<std::int8_t> CharacterRig::GetIndices() const {
  std::vector<std::int8_t> indices;
  for (const CharacterRigPart part : kEnumValues<CharacterRigPart>) {
    indices.push_back(static_cast<std::int8_t>(CharacterSkin::GetIndex(part, GetPart(part).sprite)));
  }
  return indices;
}

std::vector<Color32> CharacterRig::GetColors() const {
  std::vector<Color32> colors;
  for (const FigurePiece& piece : _figure.Pieces()) colors.push_back(piece.color.To32());
  return colors;
}

void CharacterRig::SetParts(std::span<const std::int8_t> indices, std::span<const Color32> colors) {
  if (std::ssize(indices) != kRigPartCount || std::ssize(colors) != kRigPartCount) return;
  for (const CharacterRigPart part : kLookParts) {
    const std::int8_t index = indices[ToInt(part)];
    Piece(part).sprite = index < 0 ? nullptr : CharacterSkin::GetSprite(part, index);
    Piece(part).color = Color::From(colors[ToInt(part)]);
  }
}

void CharacterRig::SaveObjects(BinaryWriter& writer) const {
  for (const std::int8_t index : GetIndices()) writer.WriteInt8(index);
  for (const Color32 color : GetColors()) writer.WriteColor(color);
}

void CharacterRig::LoadObjects(BinaryReader& reader, int /*saveFileVersion*/) {
  std::array<std::int8_t, kRigPartCount> indices{};
  std::array<Color32, kRigPartCount> colors;
  for (std::int8_t& index : indices) index = static_cast<std::int8_t>(reader.ReadInt8());
  for (Color32& color : colors) color = reader.ReadColor();
  SetParts(indices, colors);
}

}  // namespace bw
