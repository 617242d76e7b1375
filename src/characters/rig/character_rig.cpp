/*
 * Keeps the chosen look in `_parts` and derives the drawn figure from it. Setters write a sprite,
 * a colour or a flag and then call RefreshFigure, which rebuilds every piece, so nothing written
 * straight to a piece outlasts the next change. Worn items are sprites in the same array, with two
 * flags for what they hide. Blinking is a routine that flips `_eyesOpen` and refreshes. Saving and
 * loading go through the compact lists of GetIndices, GetColors and SetParts.
 */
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
// How far down the figure's box every hat reaches.
constexpr float kHatLine = 68;

// Indexed by the number of the slot, so the order here must follow that of EquipmentSlot.
constexpr std::array<CharacterRigPart, kEnumCount<EquipmentSlot>> kWornParts{Headwear, Armor, Item_Front,
                                                                             Item_Back};
// The shadow belongs to the figure, not to the look.
constexpr auto kLookParts = std::span(kEnumValues<CharacterRigPart>).subspan<1>();

constexpr std::array kSkinParts{Head, Ear, Nose};
constexpr std::array kHairParts{Hair, Hair_Back, Facial_Hair};

// A skin's colour may be any hue, and quite dark. It is drawn lighter and warmer, so that a face stays easy
// to read; white and black stay as they are.
Color Complexion(Color skin) {
  // A negative base with a fractional exponent gives NaN, hence the floor at 0. Exponents below 1
  // lift values between 0 and 1, and red has the smallest, so it rises most: a grey of 0.5 becomes
  // about (0.89, 0.84, 0.85).
  const auto lift = [](float channel, float exponent) { return std::pow(std::max(channel, 0.F), exponent); };
  return {lift(skin.r, 0.17F), lift(skin.g, 0.25F), lift(skin.b, 0.24F), skin.a};
}

}  // namespace

CharacterRig::CharacterRig(Figure& figure) : _figure(figure) {
  // RefreshFigure overwrites every piece from `_parts`, so the figure's own shadow sprite has to
  // be stored first or it would be lost.
  _parts[ToInt(Shadow)].sprite = Piece(Shadow).sprite;
  RefreshFigure();
}

CharacterRig& CharacterRig::Create(SceneObject& parent) {
  SceneObject& object = parent.AddChild("Figure");
  // The rig holds a reference to the figure, so both sit on the same object and the figure is made
  // first.
  return object.Add<CharacterRig>(object.Add<Figure>(kFigureName));
}

void CharacterRig::SetPart(CharacterRigPart part, const Sprite* sprite) {
  _parts[ToInt(part)].sprite = sprite;
  // The figure is rebuilt before the event, so listeners see the new look.
  RefreshFigure();
  Changed.Raise();
}

void CharacterRig::SetPart(CharacterRigPart part, Color color) { Paint(std::array{part}, color); }

void CharacterRig::SetSkinColor(Color color) { Paint(kSkinParts, color); }

void CharacterRig::SetHairColor(Color color) { Paint(kHairParts, color); }

// Overwrites the stored colours, the shadow's included, so the old ones cannot be brought back
// from this rig. Skin turns black too, since Complexion maps 0 to 0.
void CharacterRig::BlackOut() { Paint(kEnumValues<CharacterRigPart>, kBlack); }

// A whole group costs one refresh and one event, however many parts it has.
void CharacterRig::Paint(std::span<const CharacterRigPart> parts, Color color) {
  for (const CharacterRigPart part : parts) _parts[ToInt(part)].color = color;
  RefreshFigure();
  Changed.Raise();
}

void CharacterRig::Wear(EquipmentSlot slot, EquipmentType type) {
  const bool empty = type == EquipmentType::None;
  // Both flags are set before SetPart, which refreshes the figure with them. Each changes only
  // with its own slot, and emptying that slot clears it.
  if (slot == EquipmentSlot::Item1) _forearmHidden = !empty && LootFactory::GetHideForearm(type);
  if (slot == EquipmentSlot::Trait1) _hairCovered = !empty && !LootFactory::GetShowsHair(type);
  // A trait is a hat in the first slot and a garment in the second.
  const int index = slot == EquipmentSlot::Trait2 ? 1 : 0;
  SetPart(kWornParts[ToInt(slot)], empty ? nullptr : LootFactory::GetEquiptStrite(type, index));
}

void CharacterRig::Wear(std::span<const EquipmentType> slots) {
  for (const EquipmentSlot slot : kEnumValues<EquipmentSlot>) {
    // A list shorter than the slots empties the rest, and entries beyond them are ignored. Changed
    // is raised once for each slot.
    Wear(slot, ToInt(slot) < std::ssize(slots) ? slots[ToInt(slot)] : EquipmentType::None);
  }
}

void CharacterRig::CopyRig(const CharacterRig& source) {
  for (const CharacterRigPart part : kLookParts) _parts[ToInt(part)] = source.GetPart(part);
  // The flags belong to the worn sprites just copied; without them a hat or item would hide the
  // wrong things. Whether the rig blinks is not copied.
  _forearmHidden = source._forearmHidden;
  _hairCovered = source._hairCovered;
  RefreshFigure();
}

bool CharacterRig::SpritesMatchType(CharacterType type) const {
  // The head alone decides, and a rig without one matches no type.
  const Sprite* head = GetPart(Head).sprite;
  return head && head->BaseName().starts_with(CharacterSkin::Prefix(type));
}

void CharacterRig::SetBlinkingOn(bool on) {
  if (on == _blinkingOn) return;
  _blinkingOn = on;
  RestartBlinking();
}

// A routine may be stopped while the eyes are shut, so they are opened again here. On a hidden rig
// nothing starts; OnShow calls this again and takes up the current setting.
void CharacterRig::RestartBlinking() {
  _blink.Stop();
  SetEyesOpen(true);
  if (_blinkingOn && IsActiveAndEnabled()) _blink = StartRoutine(Blink());
}

void CharacterRig::SetEyesOpen(bool open) {
  _eyesOpen = open;
  RefreshFigure();
}

void CharacterRig::RefreshFigure() {
  for (const CharacterRigPart part : kEnumValues<CharacterRigPart>) {
    // Assigning a fresh piece also resets its crop, mirroring and visibility, so the adjustments
    // below start from the defaults each time.
    Piece(part) = {.sprite = GetPart(part).sprite, .color = GetPart(part).color};
  }
  // Only the drawn piece is lightened. The stored colour stays raw, so repeated refreshes do not
  // lighten it further and saves keep the true value.
  for (const CharacterRigPart part : kSkinParts) Piece(part).color = Complexion(GetPart(part).color);

  // The hair is cut only under a hat that has a sprite to draw.
  if (_hairCovered && Piece(Headwear).sprite) Piece(Hair).cropTop = Piece(Hair_Back).cropTop = kHatLine;

  // A costume may have no eyelids.
  Piece(Eyes_Neutral).visible = _eyesOpen || !Piece(Eyes_Closed).sprite;
  Piece(Eyes_Closed).visible = !_eyesOpen;

  // Items are drawn for the near hand.
  Piece(Item_Back).mirrored = true;
  // A monster's near hand is drawn with its weapon. To hold an item, it borrows the look of the empty far
  // one.
  FigurePiece& hand = Piece(Elbow_Front);
  // A person's forearm sprites start with "all" and are left as they are.
  if (Piece(Item_Front).sprite && hand.sprite && !hand.sprite->BaseName().starts_with("all")) {
    hand = {.sprite = Piece(Elbow_Back).sprite, .mirrored = true};
  }
  // Has to follow the swap above, which replaces the whole piece and with it the visibility.
  hand.visible = !_forearmHidden;
}

// Never ends by itself: it runs until `_blink` is stopped. Each round waits 2 to 9 seconds, then
// shuts the eyes for 0.2.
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
    // The narrowing loses nothing, since CharacterSkin limits a list to 127 sprites and the
    // highest index is thus 126.
    indices.push_back(static_cast<std::int8_t>(CharacterSkin::GetIndex(part, GetPart(part).sprite)));
  }
  return indices;
}

std::vector<Color32> CharacterRig::GetColors() const {
  std::vector<Color32> colors;
  for (const Part& part : _parts) colors.push_back(part.color.To32());
  return colors;
}

void CharacterRig::SetParts(std::span<const std::int8_t> indices, std::span<const Color32> colors) {
  // The shadow's entries count towards the length, though the loop skips them and the rig keeps
  // its own shadow.
  if (std::ssize(indices) != kRigPartCount || std::ssize(colors) != kRigPartCount) return;
  for (const CharacterRigPart part : kLookParts) {
    // The test for a negative index must come before GetSprite, which would clamp -1 to 0 and show
    // the first sprite instead of none.
    const std::int8_t index = indices[ToInt(part)];
    _parts[ToInt(part)] = {index < 0 ? nullptr : CharacterSkin::GetSprite(part, index),
                           Color::From(colors[ToInt(part)])};
  }
  RefreshFigure();
}

// Writes 28 indices and then 28 colours in the order of the enum, with no count or names. Adding
// or moving a part therefore changes how existing data is read.
void CharacterRig::SaveObjects(BinaryWriter& writer) const {
  for (const std::int8_t index : GetIndices()) writer.WriteInt8(index);
  for (const Color32 color : GetColors()) writer.WriteColor(color);
}

// Must read in the order in which SaveObjects writes. Worn parts come back empty, so equipment has
// to be put on again with Wear.
void CharacterRig::LoadObjects(BinaryReader& reader, int /*saveFileVersion*/) {
  std::array<std::int8_t, kRigPartCount> indices{};
  std::array<Color32, kRigPartCount> colors;
  for (std::int8_t& index : indices) index = static_cast<std::int8_t>(reader.ReadInt8());
  for (Color32& color : colors) color = reader.ReadColor();
  SetParts(indices, colors);
}

}  // namespace bw
