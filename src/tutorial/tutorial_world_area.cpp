/*
 * Turns a map drawn in characters into an area. The constructor translates each character through
 * the legend into a Sign, and Generate then places nodes, border and trolls by those signs. The
 * first discovery starts the script, so a TutorialSequence must be on the area's object by then.
 */
#include "tutorial/tutorial_world_area.h"

#include <ranges>

#include "characters/character.h"
#include "characters/character_factory.h"
#include "characters/controllers/character_controller_ai.h"
#include "tutorial/tutorial_sequence.h"
#include "tutorial/tutorial_town.h"
#include "world/border/world_area_border.h"
#include "world/nodes/node_factory.h"

namespace bw {
namespace {

constexpr int kTrollStrength = 5;

}  // namespace

TutorialWorldArea::TutorialWorldArea(WorldBase& hostWorld, const Data& table)
    : WorldArea(hostWorld, table), _position(table.Get<Vec2>("Position")) {
  const Data map = table["Map"];
  const auto rows = map.As<std::vector<std::string>>();
  if (std::ssize(rows) != WorldHeight()) map.Fail("the map is not as high as its area");
  // The last row drawn comes first in _signs. With three rows of five, rows[2] fills _signs[0] to
  // [4] and rows[0] fills [10] to [14].
  for (const std::string& row : rows | std::views::reverse) {
    // A row of the wrong width would shift the signs of all cells after it.
    if (std::ssize(row) != WorldWidth()) map.Fail("a row of the map is not as wide as its area");
    for (const char sign : row) {
      const Data meaning = File()["Legend"][std::string(1, sign)];
      _signs.push_back({.place = meaning.Get("Place", NodeType::Empty),
                        .troll = meaning.Get("Troll", false),
                        .start = meaning.Get("Start", false)});
    }
  }
}

Node* TutorialWorldArea::StartNode() const {
  const auto found = std::ranges::find_if(Cells(), [this](Coords cell) { return SignAt(cell).start; });
  return found == Cells().end() ? nullptr : GetNodeAt(*found);
}

void TutorialWorldArea::Generate() {
  for (const Coords cell : Cells()) {
    if (SignAt(cell).place != NodeType::Empty) Place(SignAt(cell).place, cell);
  }
  Border().Generate();
  WorldArea::Generate();
  // Trolls get a second pass, so that the nodes are in place before anyone is put on them.
  for (const Coords cell : Cells()) {
    if (SignAt(cell).troll) AddTroll(cell);
  }
}

void TutorialWorldArea::OnDiscovered() {
  // Read before the base call, which may mark the area as discovered. Initialize subscribes
  // handlers, so a second run would double them.
  const bool firstTime = !IsDiscovered();
  WorldArea::OnDiscovered();
  if (firstTime) Object().Get<TutorialSequence>()->Initialize();
}

void TutorialWorldArea::OnCreate() {
  Object().SetLocalPosition(_position);
  WorldArea::OnCreate();
}

void TutorialWorldArea::Place(NodeType type, Coords cell) {
  // TutorialSequence::GetTown looks for a TutorialTown, so a town of the plain class would not be
  // found.
  Node& node =
      type == NodeType::Town ? NodeFactory::CreateNodeAs<TutorialTown>(type) : NodeFactory::CreateNode(type);
  PlaceNode(node, cell, /*initialize=*/true);
  if (node.GetQuest()) AddQuest(node.GetQuest());
}

void TutorialWorldArea::AddTroll(Coords cell) {
  Character& troll = CharacterFactory::CreateFodder(CharacterType::Troll, kTrollStrength);
  troll.SetStrength(kTrollStrength);
  troll.SetFacingLeft(true);
  AddCharacter(troll, cell, /*moveCharacter=*/true);
  // The target is the cell on which the troll already stands.
  troll.ControllerAI()->HeadFor(cell);
}

}  // namespace bw
