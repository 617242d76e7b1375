/*
 * Reads all name lists from one XML file the first time a name is wanted, and afterwards draws
 * from memory. A bad file or an empty list throws at that first draw.
 */
#include "characters/name_factory.h"

#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/base/dice.h"
#include "engine/storage/files.h"

namespace bw {
namespace {

using NameLists = std::array<std::vector<std::string>, kEnumCount<NameType>>;

NameLists LoadNames() {
  const std::string path = (Folders::Assets() / "data/names.xml").string();
  pugi::xml_document document;
  if (const auto parsed = document.load_string(ReadFile(path).c_str()); !parsed) {
    throw std::runtime_error(fmt::format("{}: {}", path, parsed.description()));
  }
  NameLists lists;
  for (const NameType type : kEnumValues<NameType>) {
    const std::string listName(EnumName(type));
    std::vector<std::string>& list = lists[ToInt(type)];
    // A missing list yields an empty node and so no entries, which ends in the same error as an
    // empty list. Pick therefore always has a name to choose from.
    for (const pugi::xml_node entry : document.document_element().child(listName.c_str())) {
      list.push_back(pugi::xpath_query(".").evaluate_string(entry));
    }
    if (list.empty()) throw std::runtime_error(fmt::format("{}: there are no names in {}", path, listName));
  }
  return lists;
}

}  // namespace

std::string NameFactory::GenerateName(NameType type) {
  // Initialised once; if loading throws, the next call tries again.
  static const NameLists lists = LoadNames();
  return EnumName(type).empty() ? "Other" : Dice::Game().Pick(lists[ToInt(type)]);
}

std::string NameFactory::GenerateFirstName(Gender gender) {
  return GenerateName(gender == Gender::Female ? NameType::HEROFIRSTFEMALE : NameType::HEROFIRST);
}

}  // namespace bw
