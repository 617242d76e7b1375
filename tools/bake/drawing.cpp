/*
 * Reads an SVG file and splits it into drawings, each with an SVG text of its own that can be
 * rendered alone. A plain file gives one drawing; a sheet gives one for each group directly under
 * its root. Extract() handles both: it builds a new document around the chosen box, copies in what
 * the drawing needs and reads its options. Whatever is missing or malformed ends in an exception
 * that names the file.
 */
#include "drawing.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <pugixml.hpp>

namespace bw::bake {
namespace {

bool IsGroup(pugi::xml_node node) { return std::string_view(node.name()) == "g"; }

std::array<float, 4> FourNumbers(pugi::xml_attribute attribute, const std::filesystem::path& file) {
  std::array<float, 4> numbers{};
  std::istringstream text(attribute.value());
  for (float& number : numbers) text >> number;
  // Fails on fewer than four numbers or on commas between them. Anything after the fourth is
  // ignored.
  if (!text) throw std::runtime_error(file.string() + ": " + attribute.name() + " needs four numbers");
  return numbers;
}

// Makes `root` a sheet that shows only `shown`. Groups that are referred to stay, out of sight.
void CopyGroup(pugi::xml_node sheet, pugi::xml_node shown, const std::string& text, pugi::xml_node root) {
  pugi::xml_node hidden = root.append_child("defs");
  for (const pugi::xml_node child : sheet.children()) {
    if (child == shown || !IsGroup(child)) {
      // What isn't a group, such as gradients or styles, is shared by the whole sheet and is
      // copied for each drawing.
      root.append_copy(child);
    } else if (text.find(std::string("#") + child.attribute("id").value()) != std::string::npos) {
      // Found by searching the file's text for the id, so `#leaf` also matches a reference to
      // `#leaf2`. That copies a group too many, which stays unseen in defs.
      hidden.append_copy(child);
    }
  }
}

// `group` is empty for a file that is no sheet.
Drawing Extract(const std::filesystem::path& file, const std::string& text, pugi::xml_node svg,
                pugi::xml_node group, const std::string& name) {
  // A group's own option goes before the sheet's. For a plain file the group is empty and has no
  // attributes, so the root's are used.
  const auto option = [&](const char* key) {
    return group.attribute(key) ? group.attribute(key) : svg.attribute(key);
  };
  const pugi::xml_attribute box =
      group.attribute("data-box") ? group.attribute("data-box") : svg.attribute("viewBox");
  if (!box) throw std::runtime_error(file.string() + ": there is no viewBox");
  const auto [left, top, width, height] = FourNumbers(box, file);
  if (width <= 0 || height <= 0) throw std::runtime_error(file.string() + ": the box is empty");

  pugi::xml_document document;
  pugi::xml_node root = document.append_child("svg");
  for (const pugi::xml_attribute attribute : svg.attributes()) root.append_copy(attribute);
  // These describe the whole sheet and would clash with the drawing's own box, which is set next.
  for (const char* key : {"viewBox", "width", "height", "preserveAspectRatio"}) root.remove_attribute(key);
  root.append_attribute("viewBox") = box.value();
  // The bitmap's sides are rounded up to whole pixels, so its proportions can differ slightly from
  // the box; the drawing is stretched to fill it rather than leave a gap.
  root.append_attribute("preserveAspectRatio") = "none";
  if (group) {
    CopyGroup(svg, group, text, root);
  } else {
    for (const pugi::xml_node child : svg.children()) root.append_copy(child);
  }
  std::ostringstream written;
  document.save(written, "", pugi::format_raw);

  Drawing drawing{.source = file,
                  .name = group.attribute("data-name").as_string(name.c_str()),
                  .svg = written.str(),
                  .width = width,
                  .height = height,
                  .scale = option("data-scale").as_float(1),
                  .repeats = std::string_view(option("data-texture").value()) == "repeat"};
  if (option("data-border")) drawing.border = FourNumbers(option("data-border"), file);
  return drawing;
}

}  // namespace

std::vector<Drawing> ReadDrawings(const std::filesystem::path& root, const std::filesystem::path& file) {
  std::ostringstream contents;
  // A file that can't be opened leaves the text empty, which the parser then reports as an error.
  contents << std::ifstream(root / file).rdbuf();
  const std::string text = contents.str();

  pugi::xml_document document;
  if (const pugi::xml_parse_result result = document.load_string(text.c_str()); !result) {
    // The parser gives an offset; the line breaks before it, plus one, give the line.
    const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
    throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + result.description());
  }

  const pugi::xml_node svg = document.document_element();
  const std::filesystem::path folder = file.parent_path();
  if (!svg.attribute("data-sheet").as_bool()) return {Extract(file, text, svg, {}, folder / file.stem())};

  std::vector<Drawing> drawings;
  for (const pugi::xml_node group : svg.children("g")) {
    // One of the two is enough: without an id the name built below is only the folder, but then
    // `data-name` takes its place.
    if (!group.attribute("id") && !group.attribute("data-name")) {
      throw std::runtime_error(file.string() + ": a group of the sheet has no id");
    }
    drawings.push_back(Extract(file, text, svg, group, folder / group.attribute("id").value()));
  }
  return drawings;
}

}  // namespace bw::bake
