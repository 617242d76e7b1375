/*
 * Runs the card board from the deal to the child's inheritance. Open deals and starts Play, which
 * sleeps until the flips are used up, by clicks or by AutoFlip. Both go through Turn, which spends
 * a flip at once and lets the card open in its own routine. Play then sends what the turned cards
 * hold to the target, offers the traits one after another and closes the panel. The list of card
 * routines is what Play waits on between these stages.
 */
#include "encounters/town/mating_game.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "encounters/readout.h"
#include "encounters/town/flip_card.h"
#include "engine/base/dice.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/text/localization.h"
#include "engine/ui/interface.h"
#include "loot/equipment.h"
#include "ui_kit/message_box.h"
#include "ui_kit/sliding_panel.h"
#include "ui_kit/theme.h"

namespace bw {
namespace {

constexpr int kColumns = 5;
constexpr float kAutoFlipDelay = 0.1F;
constexpr Color kDimmed{0.62F, 0.62F, 0.62F};
// The middle of what the board leaves free on its right.
constexpr float kSideX = 346;

}  // namespace

void MatingGame::Open(DeckRecipe recipe, int flips) {
  // Reading the block also clears it, so it holds for a single deal.
  recipe.blockMoney = std::exchange(_blockMoney, false);
  std::vector<LootPtr> deck = BuildDeck(recipe, Dice::Game());
  ShuffleDeck(deck, Dice::Game());
  // The deck must hold at least kDeckSize cards, one for each place on the board.
  for (int i = 0; i < kDeckSize; ++i) _cards[i]->Reset(deck[i]);

  _flipsRemaining = flips;
  _rareCards.found = _traitCards.found = 0;
  _pendingTraits.clear();
  // The totals look into the loot of all cards, so this has to follow the dealing above.
  RefreshCounters();
  SetDimmed(false);
  _autoFlipButton->SetInteractable(true);

  _slidingPanel->SetOpen(true);
  DoAllRevealType(HintCount(recipe));
  // Started after the flips are set, because Play goes straight on to collecting when it finds
  // none left.
  StartRoutine(Play());
}

void MatingGame::OnAutoFlipClicked() {
  // The method is public and can be called without a click, so it checks for itself that the
  // button is not locked.
  if (!_autoFlipButton->Interactable()) return;
  LockCards();
  StartRoutine(AutoFlip());
}

void MatingGame::OnCreate() {
  _board =
      &kit::Panel(*this, At(Anchor::Left, {kFit, kFit}, {24, -14}), InGrid(kColumns, 8, {32, 42, 32, 30}));
  _board->Object().SetName("FlipBoard");
  kit::Ribbon(*_board, "Mating Game Title", At(Anchor::Top, {500, 0}, {0, 22}));
  for (int i = 0; i < kDeckSize; ++i) {
    auto& card = _board->Add<FlipCard>("Card " + std::to_string(i));
    card.Clicked.Subscribe(this, [this, &card] { Turn(card); });
    _cards.push_back(&card);
  }

  BuildStatPanel();
  _autoFlipButton = &kit::PlainButton(*this, "Auto Flip", At(Anchor::Bottom, {320, 68}, {kSideX, 26}));
  _autoFlipButton->Clicked.Subscribe(this, &MatingGame::OnAutoFlipClicked);

  _slidingPanel = &Object().Add<SlidingPanel>(SlideDirection::Down);
  RequestUpdates();
}

// The focus appears with the first key, so that whoever plays by pointer never sees it.
void MatingGame::OnUpdate() {
  if (Interface::Focused() || MessageBox::IsOpenAndBlocking() || _flipsRemaining == 0) return;
  static constexpr std::array kKeys{Key::Left, Key::Right, Key::Up,   Key::Down,
                                    Key::Tab,  Key::Enter, Key::Space};
  if (std::ranges::any_of(kKeys, [](Key key) { return Input::Pressed(key); }))
    FaceDownCards().front()->Focus();
}

void MatingGame::BuildStatPanel() {
  _statPanel = &kit::Panel(*this, At(Anchor::Top, {540, 108}, {kSideX, -6}), InRow(12, Insets::Sides(26, 0)));
  _flipsRemainingText = &_statPanel->Add<Readout>("FlipsRemaining", Sized(kFill, 58), kit::Body(34));
  Widget& finds = kit::Column(*_statPanel, Fill(), 2);
  _rareCards.readout = &finds.Add<Readout>("RareCards", Sized(kFill, 32), kit::Body(21, TextAlign::Left));
  _traitCards.readout = &finds.Add<Readout>("TraitCards", Sized(kFill, 32), kit::Body(21, TextAlign::Left));
}

void MatingGame::RefreshCounters() {
  _flipsRemainingText->Show(
      IconSkin::GetIcon(IconType::FlipCard),
      FormatNumber(_flipsRemaining) + " " + Localize(_flipsRemaining == 1 ? "Flip" : "Flips"));
  const auto show = [this](const Tally& tally, std::string_view icon, std::string_view term) {
    // Counts face-down cards too, so the player sees from the start how many finds the board
    // holds.
    const auto total =
        std::ranges::count_if(_cards, [&](FlipCard* card) { return tally.counts(*card->GetLoot()); });
    tally.readout->Show(Sprites::Get(icon), Format("{0} / {1} {2}", tally.found, total, Localize(term)));
  };
  show(_rareCards, "encounters/rare", "Rare");
  show(_traitCards, "encounters/trait", "Traits");
}

std::vector<FlipCard*> MatingGame::FaceDownCards() const {
  std::vector<FlipCard*> cards = _cards;
  std::erase_if(cards, [](FlipCard* card) { return card->IsFlipped(); });
  return cards;
}

// Stops further clicks and drops the focus. Cards already turned are left out, so that they are
// not greyed out.
void MatingGame::LockCards() {
  _autoFlipButton->SetInteractable(false);
  for (FlipCard* card : FaceDownCards()) card->SetInteractable(false);
  Interface::SetFocused(nullptr);
}

void MatingGame::SetDimmed(bool dimmed) {
  for (Widget* panel : {_board, _statPanel}) panel->SetColor(dimmed ? kDimmed : kWhite);
}

void MatingGame::DoAllRevealType(int hints) {
  // A copy, so that drawing cards for the hints leaves the board's own list as it is.
  std::vector<FlipCard*> cards = _cards;
  for (int i = 0; i < hints; ++i)
    _cardRoutines.push_back(StartRoutine(Dice::Game().Take(cards)->RevealType()));
}

void MatingGame::Turn(FlipCard& card) {
  // Refuses a second click on a card that is still opening, which would otherwise cost another
  // flip.
  if (card.IsFlipped() || _flipsRemaining == 0) return;
  // A turned card is never greyed out.
  card.SetInteractable(true);
  // The turn is started before the lock below, since LockCards spares those cards that Flip has
  // already marked.
  _cardRoutines.push_back(StartRoutine(DoTurn(card)));
  if (--_flipsRemaining == 0) LockCards();
  RefreshCounters();
}

Routine MatingGame::Play() {
  co_await WaitWhile([this] { return _flipsRemaining > 0; });
  // The counter reaches 0 when the last turn begins, not when it ends. This wait gives the player
  // time to read that card.
  co_await WaitForCards();
  SetDimmed(true);
  for (FlipCard* card : _cards) {
    // The flights overlap, and the random delay in each decides which arrives first.
    if (card->IsFlipped()) _cardRoutines.push_back(StartRoutine(Collect(*card)));
  }
  co_await WaitForCards();
  co_await DeliverPendingTraits();
  // The town event waits for the board to disappear before the child grows up, so this comes last.
  _slidingPanel->SetOpen(false);
}

Routine MatingGame::DoTurn(FlipCard& card) {
  // The finds are counted after the reading pause, so they lag behind the flip counter, which Turn
  // lowers at once.
  co_await card.Flip();
  for (Tally* tally : {&_rareCards, &_traitCards}) {
    if (tally->counts(*card.GetLoot())) ++tally->found;
  }
  RefreshCounters();
}

// Does not wait for a card to finish. A turn takes about 1.2 seconds and the next starts after
// 0.1, so several are open at a time.
Routine MatingGame::AutoFlip() {
  while (_flipsRemaining > 0) {
    co_await Seconds(kAutoFlipDelay);
    Turn(*Dice::Game().Pick(FaceDownCards()));
  }
}

Routine MatingGame::Collect(FlipCard& card) {
  co_await card.MoveCalloutTo(_calloutTarget);
  if (auto trait = std::dynamic_pointer_cast<Equipment>(card.GetLoot())) {
    // Traits need a decision, so they are kept until the flights are over. Other loot is received
    // on arrival.
    _pendingTraits.push_back(std::move(trait));
  } else {
    ThePlayer().ReceiveLoot(card.GetLoot());
  }
}

// The last to arrive is offered first.
Routine MatingGame::DeliverPendingTraits() {
  // The game stands still while the player chooses. With no traits pending, time is set going
  // again at once.
  Time::SetScale(0);
  for (; !_pendingTraits.empty(); _pendingTraits.pop_back()) {
    co_await ThePlayer().DoTraitChoice(_pendingTraits.back());
  }
  Time::SetScale(1);
}

Routine MatingGame::WaitForCards() {
  co_await WaitWhile([this] { return std::ranges::any_of(_cardRoutines, &RoutineHandle::IsRunning); });
  // The finished handles are dropped, so the next stage waits just for the routines it adds.
  _cardRoutines.clear();
}

}  // namespace bw
