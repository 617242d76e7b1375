/*
 * Plays the shops as a player would, by clicks and keys on the open scene, and then checks money,
 * hands and stock. Enter brings the hero in and waits until the scene takes choices, and that wait
 * is repeated after each deal. By pointer, the first click on a stand selects it and a second one
 * confirms. The trader uses the same scene for selling, while the last test watches a forest's
 * chest event instead.
 */
#include "encounters/event_view.h"
#include "encounters/forest/forest_event.h"
#include "encounters/shop/shop_event.h"
#include "engine/ui/image.h"
#include "hud/action_bar.h"
#include "places/clearable/forest.h"
#include "places/place_test.h"
#include "places/shops/random_shop.h"
#include "places/shops/trader_shop.h"

namespace bw {
namespace {

class ShopTest : public PlaceTest {
 protected:
  static constexpr int kPrice = 300;

  static ShopEvent& Scene() { return Game().GetEventView().GetEvent<ShopEvent>(); }

  void WaitForScene() {
    WaitUntil("the shop to take choices", [] { return Scene().Interactable(); });
  }

  void Enter(Node& shop) {
    Teleport(shop);
    Click(Game().GetActionBar().EnterButton());
    WaitForScene();
  }

  RandomShop& PutShop() {
    auto& shop = Put<RandomShop>(NodeType::Shop, East());
    std::vector<Shop::Offer> offers;
    // The order matters: the scene numbers its stands from 1 and Offers() from 0, so the shield is
    // "Offer2" on screen and Offers()[1] in the shop.
    for (const EquipmentType type : {EquipmentType::Sword2, EquipmentType::Shield1, EquipmentType::Pickaxe}) {
      offers.push_back({LootFactory::Create(type), LootFactory::Create(StatBonusType::Money, kPrice)});
    }
    shop.SetOffers(offers);
    return shop;
  }
};

TEST(SellingPriceTest, IsHalfRoundedToEvenPlusTheHagglersShare) {
  // Half of 101 is 50.5 and goes down to 50, while half of 103 is 51.5 and goes up to 52, the even
  // neighbor each time. A share of 0.5 raises 500 by half again to 750.
  EXPECT_EQ(SellingPrice(101, 0), 50);
  EXPECT_EQ(SellingPrice(103, 0), 52);
  EXPECT_EQ(SellingPrice(1000, 0.5F), 750);
}

TEST_F(ShopTest, BuyingByPointerEmptiesTheStandUntilARestock) {
  // This pays for exactly one offer, so the pickaxe has to be refused later on.
  ThePlayer().SetMoney(kPrice);
  const int year = Game().CurrentYear();
  Enter(PutShop());
  EXPECT_EQ(Scene().SelectedIndex(), 0);

  Click("Offer2");
  // The first click has selected the stand and must not have charged for it.
  EXPECT_EQ(ThePlayer().Money(), kPrice);
  Click("Offer2");
  WaitForScene();
  EXPECT_TRUE(ThePlayer().HasEquipment(EquipmentType::Shield1));
  EXPECT_EQ(ThePlayer().Money(), 0);

  Click("Offer3");
  // Clicking the arrow confirms the selected stand, just as a second click on it would.
  Click("SelectorArrow");
  WaitForToast("Not Enough Money");
  EXPECT_FALSE(ThePlayer().HasEquipment(EquipmentType::Pickaxe));

  Click("ExitSign");
  WaitUntil("the map", [] { return Game().WaitingForPlayerMove(); });
  EXPECT_EQ(Game().CurrentYear(), year);

  Reload();
  auto& shop = dynamic_cast<RandomShop&>(At(East()));
  EXPECT_TRUE(shop.Offers()[0].item);
  // The emptied stand has to be saved as empty, or a load would bring the sold item back. Only the
  // restock fills it again.
  EXPECT_FALSE(shop.Offers()[1].item);
  shop.RestockInventory();
  EXPECT_TRUE(shop.Offers()[1].item);
}

TEST_F(ShopTest, BuyingByKeySkipsEmptyStandsAndStopsAtFullHands) {
  ThePlayer().SetMoney(3 * kPrice);
  Enter(PutShop());
  for (const Key key : {Key::Right, Key::Enter, Key::Enter, Key::Left, Key::Enter, Key::Right, Key::Enter}) {
    Press(key);
    WaitForScene();
  }
  // The shield is bought first and the sword second, for 600 of the 900. The pickaxe is refused
  // with 300 still in hand, so it is the hands and not the money that stop the hero.
  EXPECT_EQ(ThePlayer().Item1()->Type(), EquipmentType::Shield1);
  EXPECT_EQ(ThePlayer().Item2()->Type(), EquipmentType::Sword2);
  EXPECT_EQ(ThePlayer().Money(), kPrice);
  WaitForToast("Hands Full");

  Press(Key::Escape);
  WaitUntil("the map", [] { return Game().WaitingForPlayerMove(); });
}

TEST_F(ShopTest, TheTraderBuysTheVeryItemChosenByPointerOrKey) {
  ThePlayer().SetMoney(0);
  // Two swords of the same type can be told apart only by their pointers. The second is sold
  // first, so the one left in Item1 must be this very object.
  const EquipmentPtr first = Give(EquipmentType::Sword2);
  Give(EquipmentType::Sword2);
  Enter(Put(NodeType::TraderShop, East()));

  Click("Offer2");
  Click("Offer2");
  WaitForScene();
  EXPECT_EQ(ThePlayer().Item1(), first);
  EXPECT_FALSE(ThePlayer().Item2());

  Press(Key::Left);
  Press(Key::Enter);
  WaitForScene();
  EXPECT_FALSE(ThePlayer().Item1());
  // Both swords are of one type and fetch the same price, and the 0 stands for no haggler's share.
  EXPECT_EQ(ThePlayer().Money(), 2 * SellingPrice(first->Price(), 0));
}

TEST_F(ShopTest, TheCaravanSellsNothingCommon) {
  auto& caravan = Put<RandomShop>(NodeType::Caravan, East());
  // Stock is drawn at random, so many restocks are needed before a common item would be likely to
  // show up.
  for (int restock = 0; restock < 50; ++restock) {
    caravan.RestockInventory();
    for (const Shop::Offer& offer : caravan.Offers()) {
      ASSERT_TRUE(offer.item);
      EXPECT_GT(offer.item->Price(), 0);
      if (const auto item = std::dynamic_pointer_cast<Equipment>(offer.item)) EXPECT_GE(item->Rarity(), 1);
    }
  }
}

using ForestEventTest = PlaceTest;

TEST_F(ForestEventTest, TheChestStartsShutAndTheForestIsClearedOnceItsLootHasArrived) {
  auto& forest = Put<Forest>(NodeType::Forest, East());
  const auto& chest =
      *Game().GetEventView().GetEvent<ForestEvent>().Object().FindDescendant("TreasureChest")->Get<Image>();
  // The event's scene is reused, so the second visit finds the chest as the first one left it.
  // Unless StartEvent shuts it again, shut would already hold the open sprite and the comparison
  // below would fail.
  for (int visit = 0; visit < 2; ++visit) {
    ThePlayer().SetMoney(0);
    forest.SetCleared(false);
    forest.SetLoot(LootFactory::Create(StatBonusType::Money, 77));
    Game().GetEventView().StartEvent(EventType::Forest, &forest);
    const Sprite* shut = chest.GetSprite();
    WaitUntil("the forest to be cleared", [&] { return forest.Cleared(); });
    EXPECT_NE(chest.GetSprite(), shut);
    // The money is checked as soon as the forest counts as cleared, which proves that the loot
    // arrived no later than that.
    EXPECT_EQ(ThePlayer().Money(), 77);
    WaitUntil("the map", [] { return Game().WaitingForPlayerMove(); });
  }
}

}  // namespace
}  // namespace bw
