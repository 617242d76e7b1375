#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "characters/character_types.h"
#include "characters/rig/character_rig_part.h"
#include "engine/animation/figure.h"
#include "loot/loot_types.h"

namespace bw {

class BinaryReader;
class BinaryWriter;

// The look of a person or a fodder monster: a sprite and a colour for each piece of the figure on its object.
// It needs no running game, so the menus show a slot's hero with one.
class CharacterRig : public Component {
 public:
  static constexpr std::string_view kFigureName = "rig";

  struct Part {
    const Sprite* sprite = nullptr;
    Color color;
  };

  explicit CharacterRig(Figure& figure);
  // A new child of `parent` with a bare figure and its rig: facing left, one unit to a cell.
  static CharacterRig& Create(SceneObject& parent);

  Figure& GetFigure() const { return _figure; }
  const Part& GetPart(CharacterRigPart part) const { return _parts[ToInt(part)]; }
  // Null hides the part.
  void SetPart(CharacterRigPart part, const Sprite* sprite);
  void SetPart(CharacterRigPart part, Color color);
  Color SkinColor() const { return GetPart(CharacterRigPart::Head).color; }
  void SetSkinColor(Color color);
  Color HairColor() const { return GetPart(CharacterRigPart::Hair).color; }
  void SetHairColor(Color color);
  // Shows what one slot holds, or what all four do; `None` is an empty slot.
  void Wear(EquipmentSlot slot, EquipmentType type);
  void Wear(std::span<const EquipmentType> slots);
  // Makes a silhouette.
  void BlackOut();
  // Every part but the shadow.
  void CopyRig(const CharacterRig& source);
  bool SpritesMatchType(CharacterType type) const;

  bool BlinkingOn() const { return _blinkingOn; }
  void SetBlinkingOn(bool on);

  // The compact look: each part's place in the skin's list (-1 for none) and its colour. It leaves out what
  // is worn. SetParts ignores lists of the wrong length.
  std::vector<std::int8_t> GetIndices() const;
  std::vector<Color32> GetColors() const;
  void SetParts(std::span<const std::int8_t> indices, std::span<const Color32> colors);

  void SaveObjects(BinaryWriter& writer) const;
  void LoadObjects(BinaryReader& reader, int saveFileVersion);

  // Raised by every change but CopyRig and SetParts.
  Event<> Changed;

 protected:
  void OnShow() override { RestartBlinking(); }
  void OnHide() override { _blink.Stop(); }

 private:
  FigurePiece& Piece(CharacterRigPart part) { return _figure.Pieces()[ToInt(part)]; }
  void Paint(std::span<const CharacterRigPart> parts, Color color);
  void RestartBlinking();
  void SetEyesOpen(bool open);
  void RefreshFigure();
  Routine Blink();

  Figure& _figure;
  std::array<Part, kRigPartCount> _parts;
  bool _forearmHidden = false;
  bool _hairCovered = false;
  bool _eyesOpen = true;
  bool _blinkingOn = true;
  RoutineHandle _blink;
};

}  // namespace bw
