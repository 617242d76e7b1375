#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bw {

// Where things are kept. The engine sets these when it starts.
class Folders {
 public:
  // The baked assets, found relative to the executable.
  static const std::filesystem::path& Assets();
  // Saves, reports and screenshots.
  static const std::filesystem::path& UserData();
  // The settings file.
  static const std::filesystem::path& Config();

  // For the engine: a folder of that name in each of the user's XDG folders, or one folder for everything.
  static void UseUserFolders(std::string_view name);
  static void UseOneFolder(const std::filesystem::path& folder);
};

// Throws when the file cannot be read, is no regular file, or is larger than `maxBytes`.
std::string ReadFile(const std::filesystem::path& path, std::size_t maxBytes = 64 << 20);

// Writes a temporary file, syncs it and renames it, so that `path` holds either its old bytes or all of the
// new ones, whatever happens meanwhile. Makes the folder if need be. Throws on failure.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace bw
