#include "engine/storage/files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace bw {
namespace {

namespace fs = std::filesystem;

fs::path userDataFolder;
fs::path configFolder;

fs::path FindAssets() {
  const fs::path program = fs::read_symlink("/proc/self/exe");
  const fs::path beside = program.parent_path() / "assets";
  const fs::path installed = program.parent_path().parent_path() / "share" / program.filename() / "assets";
  const fs::path& folder =
      fs::is_directory(installed) && !fs::is_directory(beside / "art") ? installed : beside;
  for (const char* part : {"art", "data", "fonts", "text"}) {
    if (!fs::is_directory(folder / part))
      throw std::runtime_error(
          fmt::format("the assets are missing: there is no {}", (folder / part).string()));
  }
  return folder;
}

fs::path XdgFolder(const char* variable, std::string_view belowHome) {
  if (const char* set = std::getenv(variable); set && fs::path(set).is_absolute()) return set;
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / belowHome;
}

bool WriteAndSync(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return fsync(file) == 0;
}

// Makes a rename that has happened survive a power cut. The new bytes are safe already, so this is as good
// as it gets: a folder that cannot be synced changes nothing.
void SyncFolder(const fs::path& folder) {
  const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  fsync(handle);
  close(handle);
}

}  // namespace

const fs::path& Folders::Assets() {
  static const fs::path folder = FindAssets();
  return folder;
}

const fs::path& Folders::UserData() { return userDataFolder; }

const fs::path& Folders::Config() { return configFolder; }

void Folders::UseUserFolders(std::string_view name) {
  userDataFolder = XdgFolder("XDG_DATA_HOME", ".local/share") / name;
  configFolder = XdgFolder("XDG_CONFIG_HOME", ".config") / name;
}

void Folders::UseOneFolder(const fs::path& folder) { userDataFolder = configFolder = folder; }

std::string ReadFile(const fs::path& path, std::size_t maxBytes) {
  const auto fail = [&](std::string_view problem) {
    return std::runtime_error(fmt::format("cannot read {}: {}", path.string(), problem));
  };
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);  // Fails for all but a regular file.
  if (error) throw fail(error.message());
  if (size > maxBytes) throw fail("it is too large");

  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
    throw fail(std::strerror(errno));
  return bytes;
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  std::error_code ignored;  // Opening the file then fails too, and says why.
  fs::create_directories(path.parent_path(), ignored);

  // One name for every try, so that a write cut short by a kill leaves no more than one file behind.
  const std::string temporary = path.string() + ".tmp";
  const int file = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
  const bool written = file >= 0 && WriteAndSync(file, bytes);
  const bool closed = file >= 0 && close(file) == 0;
  if (written && closed && std::rename(temporary.c_str(), path.c_str()) == 0) {
    SyncFolder(path.parent_path());
    return;
  }

  const std::string problem = std::strerror(errno);
  fs::remove(temporary, ignored);
  throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), problem));
}

}  // namespace bw
