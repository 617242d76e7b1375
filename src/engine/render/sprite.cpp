/*
 * Finds sprites by name and loads their pixels. The first lookup builds the catalogue: it reads
 * the records of every pack in the art folder, sorts them by name and numbers them. Lookups are
 * then binary searches in that fixed list, and pointers into it serve as the sprites' identities.
 * Pixels stay in the pack until LoadPixels reads and unpacks one level.
 */
#include "engine/render/sprite.h"

#include <fstream>

#include <zstd.h>

#include "engine/render/bitmap.h"
#include "engine/storage/data.h"
#include "engine/storage/files.h"

namespace bw {
namespace {

template <typename T>
bool ReadRaw(std::istream& file, T& value) {
  return static_cast<bool>(file.read(reinterpret_cast<char*>(&value), sizeof value));
}

[[noreturn]] void FailDamaged(const std::filesystem::path& pack) {
  throw std::runtime_error(fmt::format("{}: the sprite pack is damaged", pack.string()));
}

// The records of every pack, ordered by name.
class Catalogue {
 public:
  static const std::vector<Sprite>& All() {
    // Built once, on first use, and constant from then on, so pointers to its sprites stay valid.
    // If building throws, the next call tries again.
    static const Catalogue catalogue;
    return catalogue._sprites;
  }

 private:
  Catalogue() {
    for (const auto& entry : std::filesystem::directory_iterator(Folders::Assets() / "art")) {
      if (entry.path().extension() == ".pack") ReadPack(_packs.emplace_back(entry.path()));
    }
    std::ranges::sort(_sprites, {}, &Sprite::name);
    // Sorting has made equal names neighbours. A search would find just the first of them.
    if (const auto twin = std::ranges::adjacent_find(_sprites, {}, &Sprite::name); twin != _sprites.end()) {
      throw std::runtime_error(fmt::format("two sprites are named \"{}\"", twin->name));
    }
    // Numbered after sorting, so that the index is the place in the list. The texture cache
    // computes its slots from it.
    for (int index = 0; Sprite & sprite : _sprites) sprite.index = index++;
  }

  void ReadPack(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    pack::Header header;
    if (!ReadRaw(file, header) || header.magic != pack::kMagic) FailDamaged(path);
    for (std::uint32_t i = 0; i < header.spriteCount; ++i) {
      pack::Record record;
      // The name is read as a C string, so a zero must end it within the array.
      if (!ReadRaw(file, record) || record.name.back() != 0) FailDamaged(path);
      // The count bounds the copy out of a fixed array below, and LevelFor relies on there being
      // at least one level.
      if (record.levelCount == 0 || record.levelCount > pack::kMaxLevels) FailDamaged(path);
      _sprites.push_back({.name = record.name.data(),
                          .size = {record.width, record.height},
                          .border = {record.border[0], record.border[1], record.border[2], record.border[3]},
                          .file = &path,
                          .levels = {record.levels.begin(), record.levels.begin() + record.levelCount}});
    }
  }

  // A deque, because each sprite points to its pack's path and adding to a deque's end leaves the
  // earlier elements in place.
  std::deque<std::filesystem::path> _packs;
  std::vector<Sprite> _sprites;
};

auto FirstFrom(std::string_view name) {
  return std::ranges::lower_bound(Catalogue::All(), name, std::less<>(), &Sprite::name);
}

}  // namespace

// Without a slash rfind returns npos, and npos + 1 wraps to 0, which yields the whole name.
std::string_view Sprite::BaseName() const { return std::string_view(name).substr(name.rfind('/') + 1); }

int Sprite::LevelFor(float boxPixels) const {
  constexpr float kAllowedStretch = 1.08F;
  // Goes on to coarser levels while the next needs at most 8% stretching. With widths 512, 256 and
  // 128, a box of 130 pixels gets level 2, as 128 * 1.08 is 138; a box of 150 gets level 1.
  int level = 0;
  while (level + 1 < std::ssize(levels) && levels[level + 1].boxWidth * kAllowedStretch >= boxPixels) ++level;
  return level;
}

Bitmap Sprite::LoadPixels(int level) const {
  const pack::Level& stored = levels.at(level);
  std::string packed(stored.byteCount, '\0');
  std::ifstream(*file, std::ios::binary).seekg(stored.offset).read(packed.data(), std::ssize(packed));

  Bitmap bitmap(stored.width + 2 * pack::kRim, stored.height + 2 * pack::kRim);
  const std::size_t byteCount = bitmap.pixels.size() * sizeof(Color32);
  // An error code is never equal to the expected size, so one comparison catches both bad data and
  // a picture of the wrong size.
  if (ZSTD_decompress(bitmap.pixels.data(), byteCount, packed.data(), packed.size()) != byteCount) {
    FailDamaged(*file);
  }
  return bitmap;
}

const Sprite* Sprites::Get(std::string_view name) {
  if (const Sprite* sprite = Find(name)) return sprite;
  throw std::runtime_error(fmt::format("there is no sprite \"{}\"", name));
}

const Sprite* Sprites::Find(std::string_view name) {
  const auto found = FirstFrom(name);
  // The search gives the first name that is not smaller, which may be another sprite's or the end.
  return found != Catalogue::All().end() && found->name == name ? &*found : nullptr;
}

std::vector<const Sprite*> Sprites::InFolder(std::string_view folder) {
  std::string prefix(folder);
  // The slash keeps "ui" from matching "uiold/button". An empty prefix stays empty and matches
  // every name.
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
  std::vector<const Sprite*> sprites;
  // In sorted order, names that share a prefix lie together, so the first mismatch ends the
  // folder.
  for (auto it = FirstFrom(prefix); it != Catalogue::All().end() && it->name.starts_with(prefix); ++it) {
    sprites.push_back(&*it);
  }
  return sprites;
}

void ReadValue(const Data& data, const Sprite*& sprite) {
  const auto name = data.As<std::string>();
  sprite = Sprites::Find(name);
  // An empty name is accepted and means no sprite.
  if (!sprite && !name.empty()) data.Fail(fmt::format("there is no sprite \"{}\"", name));
}

}  // namespace bw
