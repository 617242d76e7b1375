/*
 * Shows one save slot as a card and acts on its two buttons. Refresh reads the file, sorts the
 * slot into one of the kinds of Content and lays out the card to match; it runs when the card is
 * shown, before a play and after a deletion. The play button then leads to the tutorial question,
 * into the game or to the game over screen. A start passes through GameControl, which gets the
 * slot and the tutorial flag before MainMenu is asked to load the scene.
 */
#include "menus/save_slot_ui.h"

#include "core/audio/sound_effects_controller.h"
#include "core/game_control.h"
#include "core/saves/game_save_info.h"
#include "core/saves/save_load_manager.h"
#include "engine/text/localization.h"
#include "menus/main_menu.h"
#include "menus/saved_hero_view.h"
#include "ui_kit/message_box.h"
#include "ui_kit/theme.h"
#include "ui_kit/tooltip.h"

namespace bw {
namespace {

constexpr Color kEmptyFileColor{0.82F, 0.82F, 0.82F};
constexpr Color kEmptyNameColor{0.4F, 0.4F, 0.4F};

Text& AddStat(Widget& row, std::string_view icon, float width) {
  Image& well = kit::Well(row, Sized(width, 50), InRow(2, Insets::Sides(6, 4)));
  kit::Icon(well, icon, Sized(38, 38));
  return kit::Label(well, "", {.size = 22, .color = kit::kInk, .wrap = false}, Fill());
}

}  // namespace

SaveSlotUI::SaveSlotUI(int slotIndex, MainMenu& mainMenu)
    : Image(Sprites::Get("ui/panel"), Sized(320, 490), InColumn(6, Insets::All(30))),
      _slotIndex(slotIndex),
      _mainMenu(mainMenu) {}

void SaveSlotUI::Refresh() {
  const bool exists = SaveLoadManager::SaveFileExists(_slotIndex);
  // Empty both for a missing file and for one that cannot be read; exists tells the two apart.
  const auto info = TryLoadGameSaveInfo(_slotIndex);
  if (info) {
    // Set before ShowHero, which reads it. A remaining life of 1 is still Living, 0 is GameOver.
    _content = info->RemainingLife < 1 ? Content::GameOver : Content::Living;
    ShowHero(*info);
  } else {
    _content = exists ? Content::Damaged : Content::Empty;
    ShowNobody(exists ? "Damaged Slot" : "Empty Slot");
  }
  SetColor(_content == Content::Living ? kWhite : kEmptyFileColor);
  _statIcons->SetVisible(info.has_value());
  _generationText->SetVisible(exists);
  _deleteButton->SetVisible(exists);
  // An empty slot can still be played, since that starts a new game.
  _playButton->SetInteractable(_content != Content::Damaged);
}

void SaveSlotUI::OnPlayClicked() {
  GameControl::Instance().SaveSlotIndex = _slotIndex;
  // Another copy of the game may have written the slot meanwhile.
  Refresh();
  switch (_content) {
    case Content::Empty: return AskForTutorial();
    case Content::Living: return StartGame(/*tutorial=*/false);
    case Content::GameOver: return _mainMenu.SwitchToMenuState(MenuState::GameOver);
    // The button is off for a damaged slot, but the Refresh above may have only just found the
    // damage.
    case Content::Damaged: return;
  }
}

void SaveSlotUI::OnDeleteSlotClicked() {
  MessageBox::Show({.title = Localize("Delete Save Game"),
                    .message = Localize("Permanently erase this saved game data?"),
                    .buttonText = {Localize("Cancel"), Localize("Delete")},
                    .optionSelectedCallback = [this](int option) {
                      // Options follow the order of buttonText, counted from 0: 0 is Cancel, 1 is
                      // Delete.
                      if (option != 1) return;
                      SaveLoadManager::DeleteSaveFile(_slotIndex);
                      Refresh();
                    }});
}

void SaveSlotUI::OnCreate() {
  _hero = &Add<SavedHeroView>("Hero", 200);
  Widget& middle = kit::Column(*this, Fill(), 4);
  _nameText = &kit::Label(middle, "", {.font = Font::Title, .size = 32, .wrap = false}, Sized(kFill, 46));
  _generationText = &kit::Label(middle, "", kit::Heading(20));
  _statIcons = &kit::Row(middle, Sized(kFill, kFit));
  _lifespanText = &AddStat(*_statIcons, "stats/life", 104);
  _fameText = &AddStat(*_statIcons, "stats/fame", kFill);

  Widget& buttons = kit::Row(*this, Sized(kFill, kFit));
  _playButton = &kit::PrimaryButton(buttons, "Play", Sized(kFill, 64));
  _playButton->Object().SetName("Play " + std::to_string(_slotIndex));
  _playButton->Clicked.Subscribe(this, SoundEffectsController::UIButtonClicked);
  _playButton->Clicked.Subscribe(this, &SaveSlotUI::OnPlayClicked);
  _deleteButton = &kit::IconButton(buttons, "icons/trash", Sized(62, 64));
  _deleteButton->Object().SetName("Delete " + std::to_string(_slotIndex));
  _deleteButton->Object().Add<Tooltip>("Delete Save Game");
  Object().Add<TooltipGroup>(/*belowFirst=*/true);
  _deleteButton->Clicked.Subscribe(this, SoundEffectsController::UIButtonClicked);
  _deleteButton->Clicked.Subscribe(this, &SaveSlotUI::OnDeleteSlotClicked);
}

void SaveSlotUI::ShowHero(const GameSaveInfo& info) {
  const bool over = _content == Content::GameOver;
  _hero->Show(info);
  // Escaped so that signs in the hero's name are shown as they are and not taken for markup.
  _nameText->SetText(EscapeMarkup(info.Name));
  _nameText->SetTextColor(kit::kInk);
  // A life below zero is shown as 0.
  _lifespanText->SetText(FormatNumber(std::max(info.RemainingLife, 0)));
  _fameText->SetText(FormatNumber(info.Fame));
  _generationText->SetText(over ? Localize("Game Over") : Localize("Generation {0}", info.CurrentGeneration));
  kit::LabelOf(*_playButton).SetTerm(over ? "Stats" : "Load");
}

void SaveSlotUI::ShowNobody(std::string term) {
  _hero->ShowSilhouette();
  _nameText->SetTerm(std::move(term));
  _nameText->SetTextColor(kEmptyNameColor);
  // Set for an empty slot as well, but Refresh hides this line when there is no file.
  _generationText->SetTerm("Damaged Slot Message");
  kit::LabelOf(*_playButton).SetTerm("Play");
}

void SaveSlotUI::AskForTutorial() {
  MessageBox::Show({.title = Localize("Play Tutorial?"),
                    .message = Localize("Play Tutorial? Message"),
                    .buttonText = {Localize("Cancel"), Localize("New Game"), Localize("Tutorial")},
                    .optionSelectedCallback = [this](int option) {
                      // 0 cancels, 1 starts a new game and 2 the tutorial, so the comparison with
                      // 2 is the flag itself.
                      if (option != 0) StartGame(/*tutorial=*/option == 2);
                    }});
}

void SaveSlotUI::StartGame(bool tutorial) {
  // Written on each start, so that a true left by an earlier tutorial does not carry over. It has
  // to be set before the scene loads.
  GameControl::Instance().Tutorial = tutorial;
  _mainMenu.LoadGameScene();
}

}  // namespace bw
