#include "core/saves/hand_made_slot.h"

#include <algorithm>
#include <array>
#include <vector>

namespace bw {
namespace {

constexpr int kAreaCount = 6;
constexpr int kAreaSide = 10;

std::string Repeat(int times, const std::string& bytes) {
  std::string all;
  while (times-- > 0) all += bytes;
  return all;
}

// A text of under 128 bytes.
std::string Counted(std::string_view text) { return static_cast<char>(text.size()) + std::string(text); }

// Cell (5, 5) of the first area lies at the origin.
const std::string kAtTown = Hex("00000000 00000000");
const std::string kAtLair = Hex("000040c0 000040c0");
const std::string kAtRuin = Hex("00004040 000040c0");
const std::string kAtBank = Hex("000040c0 00004040");
const std::string kAtBoss = Hex("00004040 00004040");

// A sprite index for each of the 28 parts, then their tints.
const std::string kUntinted = Repeat(28, Hex("ffffff"));
const std::string kBareRig = Repeat(28, Hex("ff")) + kUntinted;
const std::string kTrollRig = Hex("ffff0e0fff09ff1909ff1fffff1804ffffff17ffff0f330cff0eff0f") + kUntinted;
// Mortal, 200 years at most, built in year 80.
const std::string kBuildingLife = Hex("00 c800 01 5000 c800 c800");

// A cell's type and record, and its connections: unless it says otherwise, only "no quest".
struct Place {
  int area;
  int x;
  int y;
  std::string record;
  std::string connections = Hex("00");
};

class SlotSpeller {
 public:
  explicit SlotSpeller(int version) : _version(version) {}

  std::string Slot() const {
    std::string objects;
    std::string connections;
    for (int area = 0; area < kAreaCount; ++area) {
      const std::array steps{Hex("00000000"), Hex("00003041"), Hex("0000b041")};  // 0, 11 and 22
      objects += steps[area % 3] + steps[area / 3] + Hex("01 07");                // difficulty, monster limit
      for (int cell = 0; cell < kAreaSide * kAreaSide; ++cell) {
        const Place place = PlaceAt(area, cell % kAreaSide, cell / kAreaSide);
        objects += Hex(area == 0 ? "01" : "00") + place.record;  // open
        connections += place.connections;
      }
      objects += Border() + Hex(area == 0 ? "01" : "00");                                    // discovered
      connections += area == 0 ? Hex("01") + kAtBoss + Hex("00  02 00 01") : Hex("00  00");  // boss, quests
    }
    const std::string worldLinks = Hex("02 03 04") + Since(6, Hex("05")) + Hex("00");  // quests, no caravan
    const std::string killQuestTarget = Hex("01") + kAtBoss + Hex("00");
    const std::string bankBalances = Hex("01") + kAtBank + Hex("409c0000");
    return Header() + Hex("5900 02") + objects + Quests() + Since(2, Hex("03 03 02 00  01")) + connections +
           worldLinks + killQuestTarget + Since(7, bankBalances);
  }

 private:
  std::string Since(int version, const std::string& bytes) const { return _version >= version ? bytes : ""; }
  std::string ProperName(std::string_view name) const { return Since(3, Counted(name)); }
  std::string PlainName() const { return _version < 7 ? ProperName("Place") : ""; }
  // No characters and no loot.
  std::string Vacant() const { return Hex("00 00") + PlainName(); }
  std::string TypeCode(const char* code, const char* oldCode) const {
    return Hex(_version >= 5 ? code : oldCode);
  }

  std::string Header() const {
    return static_cast<char>(_version) + Hex("00") + Counted("Ida") + Hex("2800 10270000 02  1c") + kBareRig +
           Since(4, Hex("04 00 00 2d 00")) + Hex("5900 05000000 06000000 0700 0800 0900");
  }

  std::string Border() const {
    std::string pieces;
    for (const auto& [list, name] : {std::pair("00", "border_side_2"),
                                     {"01", "border_north_2"},
                                     {"00", "border_side_2"},
                                     {"02", "border_south_2"}}) {
      pieces += Repeat(4, _version >= 3 ? Hex(list) + Hex("01") : Counted(name));
    }
    return pieces;
  }

  // Type; discovered, complete, new, index; what its kind adds; the area under which it is listed.
  std::string Quests() const {
    const std::string fetchIdol = Hex("01  01 00 00 00  00");
    const std::string killBoss = Hex("0f  01 00 00 00 e803  00");
    const std::string connectStations = Hex("08  01 00 00 00  ff");
    const std::string visitAll = Hex("11  01 00 00 00 06 010000000000  ff");
    const std::string killAll = Hex("0e  01 00 00 00 06 000000000000  ff");
    const std::string craftTown = Hex("12  01 00 00 00  ff");
    return Hex(_version >= 6 ? "06" : "05") + fetchIdol + killBoss + connectStations + visitAll + killAll +
           Since(6, craftTown);
  }

  // A character: name; fame, gold, strength, damage, armour, female; what it asks of a mate, since when and
  // how hard; rig; four slots; life; facing left.
  std::string Ida() const {
    return TypeCode("0a", "01") + Counted("Ida") + Hex("10270000 2c010000 0c00 03 01 01  00 0000 00") +
           kBareRig + Hex("00 00 022d 00  00 3c00 00 4500 3c00 3c00  00") +
           Hex("01 101e2d3c ffffff ff ff ff ff");  // adult, the ages of the stages, hair, no variants
  }
  std::string Troll() const {
    return TypeCode("01", "00") + Counted("Grub") + Hex("32000000 00000000 0200 04 00 00  00 0000 00") +
           kTrollRig + Hex("00 00 00 00  01 0100 00 5000 0100 0100  01");
  }
  std::string Dragon() const {
    return TypeCode("0b", "03") + Counted("Old Soot") + Hex("e8030000 00000000 1400 0a 00 00  00 0000 00") +
           Hex("00 00 00 00  01 0500 00 0000 0500 0500  00");
  }

  std::vector<Place> Places() const {
    const std::string townFolk = Hex("00 102030 405060");  // not haunted, hair, skin
    const std::string nobodyHome = Hex("00 00  00 0000 00");
    const std::string gravestone = Hex("03 01") + Since(3, Hex("01 01 05 2c01"));
    const auto standing = [](const std::string& at) { return Hex("01") + at + Hex("00 00 00"); };
    return {
        {0, 5, 5, Hex("34 6400 01") + Ida() + Hex("00") + ProperName("Elm") + townFolk,
         // No tribute waits; Ida's target, her sword's links and her home; no quest; the owner; no mates.
         Hex("00  01") + kAtTown + Hex("00 00") + kAtTown + Hex("00  01") + kAtTown + Hex("00  00")},
        // A lair of trolls that is its own partner and has no leader.
        {0, 2, 2, Hex("19 0000 01") + Troll() + Hex("00") + PlainName() + Hex("6000 0000 01 0100"),
         standing(kAtLair) + Hex("00") + kAtLair + Hex("00")},
        // A ruin whose idol belongs to quest 0 and lies there.
        {0, 8, 2, Hex("2a 0000 00 01 0219") + ProperName("Tor"),
         Hex("01 00 00  01 00  01 01") + kAtRuin + Hex("00")},
        {0, 8, 8, Hex("00 01") + Dragon() + Hex("01") + gravestone + PlainName(),
         standing(kAtBoss) + Hex("00")},
        {0, 2, 8, Hex("02") + kBuildingLife + Hex("6400") + Vacant(), Hex("00 00")},      // a bank
        {0, 3, 8, Hex("2c 3c") + kBuildingLife + Hex("6400") + Vacant(), Hex("00 00")},   // a school
        {0, 4, 8, Hex("11 0100 00 00") + ProperName("Holt") + Hex("01 01 3200  00")},     // a forest
        {0, 5, 8, Hex("2d") + Vacant() + Hex("02 00 022d  02 01056400 0105c800  00")},    // a shop
        {1, 5, 5, Hex("18 0000") + Vacant() + Hex("022d  01")},                           // a hidden cave
        {5, 2, 2, Hex("37 0001") + Vacant() + Hex("00  7800")},                           // a volcano
        {5, 5, 5, Hex("0d 0000 6400") + Vacant() + townFolk + Hex("0d 1e"), nobodyHome},  // the doom tower
    };
  }

  Place PlaceAt(int area, int x, int y) const {
    for (const Place& place : _places) {
      if (place.area == area && place.x == x && place.y == y) return place;
    }
    const bool onRing = std::min(x, y) == 0 || std::max(x, y) == kAreaSide - 1;
    return {area, x, y, Hex(onRing ? "06" : "00") + Vacant()};
  }

  int _version;
  std::vector<Place> _places = Places();
};

}  // namespace

std::string Hex(std::string_view digits) {
  std::string packed(digits);
  std::erase(packed, ' ');
  std::string bytes;
  for (std::size_t i = 0; i < packed.size(); i += 2)
    bytes += static_cast<char>(std::stoi(packed.substr(i, 2), nullptr, 16));
  return bytes;
}

std::string HandMadeSlot(int version) { return SlotSpeller(version).Slot(); }

}  // namespace bw
