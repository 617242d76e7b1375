#pragma once

#include <memory>

#include "engine/base/enum.h"

namespace bw {

// Loot is shared by whoever holds it: a slot, a host, a pack, a shop, a callout in flight. Comparing two
// pointers asks for the same piece; Equipment::SameType asks for the same kind.
class Loot;
class Equipment;
class StatBonus;
class LootPack;
using LootPtr = std::shared_ptr<Loot>;
using EquipmentPtr = std::shared_ptr<Equipment>;
using StatBonusPtr = std::shared_ptr<StatBonus>;
using LootPackPtr = std::shared_ptr<LootPack>;

// These values are stored in saves.
BW_ENUM(LootCategory, Item, Gift, General, Combat)
BW_ENUM(StatBonusType, None, Fame, Lifespan, Strength, Damage, Money, Armor)
BW_ENUM(LootPackType, None, Gravestone, Book1, Book2, Book3, Book4, Book5, Book6, Book7)
// Items, and from Builder1 on traits.
BW_ENUM(EquipmentType, None, Baby, Battleaxe1, Battleaxe2, Blueprint, Bomb1, Bomb2, Bomb3, Bone1, Bone2,
        Book1, SnowflakeSword, Snowball, Club1, Club2, Club3, Conch, Gift1, Gift2, Gift3, Gift4, Hammer1,
        Hammer2, Hammer3, Holysword, Idol, Key, Kukri, Letter, Map1, Map2, Pickaxe, Raft1, Raft2, Rapier, Sai,
        Scepter, Scythe, Shield1, Shield2, Shield3, Shield4, Shield5, Strlootbag, Sward, Sword1, Sword2,
        Sword3, Sword4, Sword5, Sword6, Sword7, Sword8, Sword9, Sword10, Sword11, Sword12, Ticket,
        TwistedBlade, WaveSword, Builder1, Builder2, Charmer1, Charmer2, Chief, Chosen, Defender1, Defender2,
        Engineer1, Engineer2, Farmer1, FireWalker, Flyer, Gladiator, Golden, Greedy, Guide, Haggler, Hunter,
        LifeBlood, Locksmith, Professor, Raider1, Raider2, RichBlood, Seer, Slayer1, Slayer2, Stealthy,
        StrongBlood, Swimmer, Thief1, Thief2, Thief3, Vampire, Warrior1, Warrior2)

}  // namespace bw
