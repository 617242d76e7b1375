#pragma once

#include <filesystem>
#include <string_view>

namespace bw {

// A desktop has no share sheet, so this puts the text on the clipboard and says where the picture is.
class ShareSheet {
 public:
  static void Share(std::string_view text, const std::filesystem::path& image);
};

}  // namespace bw
