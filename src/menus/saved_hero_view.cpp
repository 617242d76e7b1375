/*
 * Draws a saved hero, or a black outline in its place, as a character rig inside a picture. Show
 * and ShowSilhouette both begin with NewRig, which throws the former figure away, so either can be
 * called again on the same view.
 */
#include "menus/saved_hero_view.h"

#include "characters/rig/character_rig.h"
#include "core/saves/save_load_manager.h"

namespace bw {

std::optional<GameSaveInfo> TryLoadGameSaveInfo(int slotIndex) {
  try {
    return SaveLoadManager::LoadGameSaveInfo(slotIndex);
  } catch (const std::exception&) {
    // Only failures derived from std::exception end as an empty result; others pass through to the
    // caller.
    return std::nullopt;
  }
}

SavedHeroView::SavedHeroView(float size) : Image(Sprites::Get("ui/portrait_back"), Sized(size, size)) {}

void SavedHeroView::Show(const GameSaveInfo& info) {
  CharacterRig& rig = NewRig();
  rig.SetParts(info.PlayerRigIndices, info.PlayerRigColors);
  rig.Wear(info.PlayerEquipmentTypes);
  // Those whose life is over stand still.
  if (info.RemainingLife < 1) rig.GetFigure().Freeze();
}

void SavedHeroView::ShowSilhouette() {
  static constexpr std::pair<CharacterRigPart, const char*> kOutline[] = {
      {CharacterRigPart::Arm_Back, "rig/arm_back/all_1"},
      {CharacterRigPart::Elbow_Back, "rig/elbow_back/all_1"},
      {CharacterRigPart::Leg_Back, "rig/leg_back/all_1"},
      {CharacterRigPart::Leg_Front, "rig/leg_front/all_1"},
      {CharacterRigPart::Torso, "rig/torso/male_1"},
      {CharacterRigPart::Head, "rig/head/child_1"},
      {CharacterRigPart::Hair, "rig/hair/child_1"},
      {CharacterRigPart::Arm_Front, "rig/arm_front/all_1"},
      {CharacterRigPart::Elbow_Front, "rig/elbow_front/all_1"}};
  CharacterRig& rig = NewRig();
  for (const auto& [part, sprite] : kOutline) rig.SetPart(part, Sprites::Get(sprite));
  // Comes last, once the parts it is to darken are in place.
  rig.BlackOut();
}

CharacterRig& SavedHeroView::NewRig() {
  // A rig reference from an earlier call must not be used after this.
  Object().DestroyChildren();
  CharacterRig& rig = CharacterRig::Create(Object());
  // The scale follows the height of the frame: at 200 it is 200 * 0.92 = 184.
  rig.Object().SetScale(GetFrame().size.y * 0.92F);
  return rig;
}

}  // namespace bw
