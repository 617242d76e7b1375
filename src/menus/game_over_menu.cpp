/*
 * Shows the last hero and the totals of a finished game, and shares a picture of the screen.
 * OnCreate builds the layout with empty texts and keeps pointers to them; OnShow fills them from
 * the save slot. OnClickCapture works apart from both, through a file in the user data folder.
 */
#include "menus/game_over_menu.h"

#include "core/audio/sound_effects_controller.h"
#include "core/game_control.h"
#include "core/saves/game_save_info.h"
#include "engine/engine.h"
#include "engine/storage/files.h"
#include "engine/text/format.h"
#include "menus/links.h"
#include "menus/saved_hero_view.h"
#include "menus/share_sheet.h"
#include "ui_kit/theme.h"

namespace bw {
namespace {

// One row of the list; the member pointer tells which number of the save it shows.
struct Total {
  const char* icon;
  const char* term;
  int GameSaveInfo::* value;
};

// The order here is the order of the rows, and OnShow relies on it to pair each text with its
// total.
constexpr Total kTotals[] = {
    {"stats/life", "Total/Years", &GameSaveInfo::TotalYears},
    {"icons/heart", "Total/Generations", &GameSaveInfo::CurrentGeneration},
    {"stats/fame", "Total/Fame", &GameSaveInfo::TotalFame},
    {"stats/money", "Total/Money", &GameSaveInfo::TotalMoney},
    {"icons/skull", "Total/Kills", &GameSaveInfo::TotalKills},
    {"icons/blueprints", "Total/Built", &GameSaveInfo::TotalBuilt},
    {"icons/quests", "Total/Quests", &GameSaveInfo::TotalQuests},
};

}  // namespace

void GameOverMenu::OnClickCapture() {
  const auto pathToImage = Folders::UserData() / "screenshot.png";
  std::error_code ignored;
  // Clears an earlier picture from the path. With the error code given, a missing file does not
  // throw.
  std::filesystem::remove(pathToImage, ignored);
  // A failed capture ends here, with nothing shared.
  if (!Engine::Current().Capture(pathToImage)) return;
  std::string text = "My #Brindlewick Legacy";
  // The space is added along with the link, so none trails without it.
  if (!links::kProduct.empty()) text += " " + std::string(links::kProduct);
  ShareSheet::Share(text, pathToImage);
}

void GameOverMenu::OnCreate() {
  Image& panel = kit::Panel(*this, Fill(), InRow(32, {44, 56, 44, 36}));
  kit::Ribbon(panel, "Game Over", At(Anchor::Top, {440, 0}, {0, 22}));

  Widget& left = kit::Column(panel, Sized(300, kFill), 8);
  _hero = &left.Add<SavedHeroView>("Hero", 240);
  _nameText = &kit::Label(left, "", {.font = Font::Title, .size = 34, .color = kit::kInk, .wrap = false},
                          Sized(kFill, 48));
  kit::Label(left, "Last Of The Line", kit::Heading(20), Fill());
  Button& share = kit::PlainButton(left, "Share");
  share.Clicked.Subscribe(this, SoundEffectsController::UIButtonClicked);
  share.Clicked.Subscribe(this, &GameOverMenu::OnClickCapture);

  Widget& list = kit::Column(panel, Fill(), 6);
  for (const Total& total : kTotals) {
    Image& row = kit::Well(list, Fill(), InRow(10, Insets::Sides(14, 4)));
    kit::Icon(row, total.icon, Sized(44, 44));
    kit::Label(row, total.term, kit::Body(22, TextAlign::Left), Fill());
    _statTexts.push_back(&kit::Label(row, "", kit::Heading(26, TextAlign::Right), Sized(140, kFill)));
  }
}

void GameOverMenu::OnShow() {
  // May come back empty; then the silhouette is shown and the texts are cleared, so nothing stays
  // from an earlier showing.
  const auto info = TryLoadGameSaveInfo(GameControl::Instance().SaveSlotIndex);
  info ? _hero->Show(*info) : _hero->ShowSilhouette();
  // Escaped so that markup characters in a name appear as plain text.
  _nameText->SetText(info ? EscapeMarkup(info->Name) : "");
  for (std::size_t i = 0; i < _statTexts.size(); ++i) {
    _statTexts[i]->SetText(info ? FormatNumber((*info).*kTotals[i].value) : "");
  }
}

}  // namespace bw
