#pragma once

#include "places/shops/shop.h"

namespace bw {

// What the trader pays for an item: half its price, and a share of the other half to a haggler.
int SellingPrice(int price, float shopDiscount);

// Buys the items that the hero carries.
class TraderShop : public Shop {
 public:
  using Shop::Shop;

  void PlayerEnters() override;
};

}  // namespace bw
