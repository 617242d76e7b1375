#pragma once

#include "engine/ui/image.h"

namespace bw {

class CharacterRig;
struct GameSaveInfo;

// The header of a slot's file; nothing when there is no file or it cannot be read.
std::optional<GameSaveInfo> TryLoadGameSaveInfo(int slotIndex);

// The hero of a saved game in a round frame.
class SavedHeroView : public Image {
 public:
  explicit SavedHeroView(float size);

  void Show(const GameSaveInfo& info);
  // Nobody in particular, in black.
  void ShowSilhouette();

 private:
  CharacterRig& NewRig();
};

}  // namespace bw
