/*
 * Shows one building option with its picture, name and a badge, and carries it out when clicked.
 * The badge gives the price or, while the option is locked, the generation that unlocks it.
 * OnClicked refuses with a toast if the option is locked or too dear, and otherwise calls Build,
 * which pays, places the node and raises NodeBuilt for the bar. Lock, price colour and texts are
 * fixed in OnCreate, which suffices because BuildBar makes new buttons at each opening.
 */
#include "hud/building/build_button.h"

#include "characters/player.h"
#include "core/audio/sound_effects_controller.h"
#include "core/game_control.h"
#include "core/game_manager.h"
#include "engine/text/localization.h"
#include "hud/building/build_bar.h"
#include "hud/sidebar/sidebar.h"
#include "loot/loot_factory.h"
#include "ui_kit/scaler.h"
#include "ui_kit/sliding_panel.h"
#include "ui_kit/theme.h"
#include "ui_kit/toaster.h"
#include "ui_kit/tooltip.h"
#include "world/nodes/node_factory.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr Vec2 kSize{112, 116};
constexpr Color kLockedTint{0.45F, 0.38F, 0.33F, 0.55F};
constexpr ScalerSettings kBadgePulse{.maxScale = 1.25F, .pulseDuration = 0.3F};

const Sprite* LockIcon() { return Sprites::Get("icons/lock"); }
const Sprite* PriceIcon() { return LootFactory::GetIcon(StatBonusType::Money); }

}  // namespace

BuildButton::BuildButton(NodeType nodeType, int key)
    : Button(Sprites::Get("ui/well"), Sized(kSize.x, kSize.y)),
      _nodeType(nodeType),
      _key(key),
      _blueprint(Blueprint::Of(nodeType)) {}

void BuildButton::OnCreate() {
  Button::OnCreate();
  const std::string name = IsTearDown() ? Localize("Tear Down") : NodeFactory::GetName(_nodeType);
  const Sprite* picture = IsTearDown() ? Sprites::Get("icons/demolish") : NodeFactory::GetIcon(_nodeType);

  Face().SetFlow(InColumn(0, Insets::All(4)));
  Face().Add<Image>("NodeIcon", picture).SetColor(IsLocked() ? kLockedTint : kWhite);
  // A long name takes a second line from the picture.
  kit::Label(Face(), "", kit::Body(kit::kSmallestText), Sized(kFill, kFit)).SetText(name);
  AddBadge();

  // On mobile the button shows neither its number key nor a tooltip.
  if (!GameControl::IsMobile()) {
    kit::Label(Face(), "", kit::Heading(16), At(Anchor::TopLeft, {26, 28})).SetText(std::to_string(_key));
    const std::string description =
        IsTearDown() ? Localize("Tear Down Description") : NodeFactory::GetDescription(_nodeType);
    Object().Add<Tooltip>().SetText(name + "\n" + description);
  }
  Clicked.Subscribe(this, &BuildButton::OnClicked);
}

void BuildButton::AddBadge() {
  // The width fits the icon and the number, so the badge grows with longer prices.
  Widget& badge = Face().Add(IsLocked() ? "LockImage" : "PriceImage", Sized(kFit, 24), InRow(3));
  badge.Add<Image>("Icon", IsLocked() ? LockIcon() : PriceIcon(), Sized(24, 24));
  Text& number = kit::Label(badge, "", kit::Body(18), Sized(kFit, kFit));
  number.SetText(IsLocked() ? std::to_string(UnlockGeneration()) : FormatNumber(Price()));
  // Marks a price that the player cannot pay at this moment; the click checks the money again.
  if (!IsLocked() && ThePlayer().Money() < Price()) number.SetTextColor(kit::kBrick);
  _badgeScaler = &badge.Object().Add<Scaler>(kBadgePulse);
}

void BuildButton::OnClicked() {
  GameManager& game = GameManager::Instance();
  // While the bar slides away its options are for a place that the hero has left or replaced.
  if (!game.GetBuildBar().GetSlidingPanel().Open()) return;

  // Comes before the checks, so the badge also answers a click that is then refused.
  _badgeScaler->Pulse();
  // The lock is checked before the money, so a locked option reports its generation even to a
  // player who could not pay.
  if (IsLocked()) {
    game.GetToaster().Show({Localize("Town Improvement Locked"),
                            Localize("Town Improvement Locked Message", UnlockGeneration()), LockIcon(),
                            std::to_string(UnlockGeneration())});
  } else if (ThePlayer().Money() < Price()) {
    game.GetToaster().Show({Localize("Not Enough Money"),
                            Localize("Not Enough Money Message", ThePlayer().Money(), Price()), PriceIcon(),
                            FormatNumber(Price())});
  } else {
    Build();
  }
}

// Checks neither the lock nor the money itself, so it must be reached through OnClicked.
void BuildButton::Build() {
  Player& player = ThePlayer();
  if (IsTearDown()) SoundEffectsController::Play(SoundType::DestroyBuilding);
  player.SetMoney(player.Money() - Price());
  // The new node goes where the hero stands. What follows uses the returned node, since the one
  // that was there before is being replaced.
  Node& node = player.HostWorldArea()->PlaceNode(_nodeType, player.WorldAreaCoords(), /*initialize=*/true);
  node.GetScaler().Pulse();
  GameManager::Instance().GetSidebar().SetTargetNode(&node);
  SoundEffectsController::Play(SoundType::Build);
  // Raised last, so that listeners find the money spent and the new node in place. BuildBar
  // refreshes the interface and closes itself in response.
  NodeBuilt.Raise(this);
}

}  // namespace bw
