#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace bw::bake {

// One sprite, as an SVG document of its own.
struct Drawing {
  std::filesystem::path source;
  std::string name;
  std::string svg;
  float width = 0, height = 0;
  float scale = 1;  // the fewest pixels per unit that it asks for
  std::array<float, 4> border{};
  bool repeats = false;
};

// The drawing in a file below `root` or, when the file is a sheet, one for each of its groups.
std::vector<Drawing> ReadDrawings(const std::filesystem::path& root, const std::filesystem::path& file);

}  // namespace bw::bake
