#pragma once

#include "engine/ui/control.h"

namespace bw {

struct GameSaveInfo;
class MainMenu;
class SavedHeroView;
class Text;

// The card of one save slot, which shows what the file's header says each time it comes on screen.
class SaveSlotUI : public Image {
 public:
  enum class Content { Empty, Living, GameOver, Damaged };

  SaveSlotUI(int slotIndex, MainMenu& mainMenu);

  Content GetContent() const { return _content; }
  void Refresh();
  void OnPlayClicked();
  void OnDeleteSlotClicked();

 protected:
  void OnCreate() override;
  void OnShow() override { Refresh(); }

 private:
  void ShowHero(const GameSaveInfo& info);
  void ShowNobody(std::string term);
  void AskForTutorial();
  void StartGame(bool tutorial);

  int _slotIndex;
  MainMenu& _mainMenu;
  Content _content = Content::Empty;
  SavedHeroView* _hero = nullptr;
  Text* _nameText = nullptr;
  Text* _generationText = nullptr;
  Widget* _statIcons = nullptr;
  Text* _lifespanText = nullptr;
  Text* _fameText = nullptr;
  Button* _playButton = nullptr;
  Button* _deleteButton = nullptr;
};

}  // namespace bw
