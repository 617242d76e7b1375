// Bakes SVG drawings into one sprite pack:  brindlewick-bake PACK ART_FOLDER FILE...

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <future>
#include <iostream>
#include <span>
#include <thread>

#include <zstd.h>

#include "bitmap.h"
#include "drawing.h"
#include "engine/render/sprite_pack.h"

namespace bw::bake {
namespace {

constexpr int kSmallestLevel = 16;
// In pixels. A longer drawing is scaled down to it, even below its own scale: one 5000 wide is
// baked at about 0.82.
constexpr float kLargestSide = 4096;
constexpr int kCompression = 3;

struct BakedSprite {
  pack::Record record;  // its offsets count from the start of `bytes`
  std::string bytes;
};

// The game loads only the level that it shows, so small drawings can afford to be fine enough for any screen.
float FinestScale(const Drawing& drawing) {
  constexpr float kPixelBudget = 600'000;
  constexpr float kFineEnough = 4;
  // Doubling the scale takes four times the pixels, so the loop checks the size it would get next.
  // A drawing of 100 by 100 goes from 1 to 2 to 4 and stops there; one of 300 by 300 stops at 2,
  // since scale 4 would need 1,440,000 pixels. A drawing that asks for more than 4 keeps its
  // scale.
  float scale = drawing.scale;
  while (scale < kFineEnough && drawing.width * drawing.height * scale * scale * 4 <= kPixelBudget)
    scale *= 2;
  return std::min(scale, kLargestSide / std::max(drawing.width, drawing.height));
}

void AddLevel(BakedSprite& sprite, const Bitmap& bitmap, bool repeats) {
  // A repeating texture keeps its transparent edges, because trimming them would change the
  // distance at which it repeats.
  const Bitmap::Area area =
      repeats ? Bitmap::Area{0, 0, bitmap.Width(), bitmap.Height()} : bitmap.VisibleArea();
  const Bitmap stored = bitmap.Cut(area, pack::kRim, repeats);
  const auto raw = std::as_bytes(std::span(stored.Pixels()));
  // The bound is the most that zstd can need for this input; the string then shrinks to what was
  // really written.
  std::string packed(ZSTD_compressBound(raw.size()), '\0');
  packed.resize(ZSTD_compress(packed.data(), packed.size(), raw.data(), raw.size(), kCompression));

  pack::Level& level = sprite.record.levels.at(sprite.record.levelCount++);
  // The box is the whole bitmap and the rest is the part cut from it, without the rim, so the game
  // can put a trimmed picture back in its place.
  level.boxWidth = bitmap.Width();
  level.boxHeight = bitmap.Height();
  level.x = area.x;
  level.y = area.y;
  level.width = area.width;
  level.height = area.height;
  // Must be read before the level's own bytes are appended.
  level.offset = sprite.bytes.size();
  level.byteCount = packed.size();
  sprite.bytes += packed;
}

// The whole body is a try block, so any error gets the file and the name of the drawing in front.
BakedSprite Bake(const Drawing& drawing) try {
  BakedSprite sprite{.record = {.width = drawing.width, .height = drawing.height, .border = drawing.border}};
  // A name as long as the field is refused too, which leaves at least one character after it.
  if (drawing.name.size() >= sprite.record.name.size()) throw std::runtime_error("the name is too long");
  std::ranges::copy(drawing.name, sprite.record.name.begin());

  const float scale = FinestScale(drawing);
  Bitmap bitmap = Bitmap::FromSvg(drawing.svg, static_cast<int>(std::ceil(drawing.width * scale)),
                                  static_cast<int>(std::ceil(drawing.height * scale)));
  AddLevel(sprite, bitmap, drawing.repeats);
  // Goes on until the longer side is 16 or less, or the record is full. A side of 100 gives 100,
  // 50, 25 and 13.
  while (sprite.record.levelCount < pack::kMaxLevels &&
         std::max(bitmap.Width(), bitmap.Height()) > kSmallestLevel) {
    bitmap = bitmap.Halved();
    AddLevel(sprite, bitmap, drawing.repeats);
  }
  return sprite;
} catch (const std::exception& error) {
  throw std::runtime_error(drawing.source.string() + ": " + drawing.name + ": " + error.what());
}

std::vector<BakedSprite> BakeAll(const std::vector<Drawing>& drawings) {
  std::vector<BakedSprite> sprites(drawings.size());
  // The workers share this counter. Each index is handed out once, so no two write the same sprite
  // and no lock is needed. The results keep the order of the drawings, whichever is done first.
  std::atomic<std::size_t> next = 0;
  // hardware_concurrency() may return 0 if it can't tell, so there is at least one worker.
  std::vector<std::future<void>> workers(std::clamp(std::thread::hardware_concurrency(), 1U, 4U));
  for (std::future<void>& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (std::size_t i = next++; i < drawings.size(); i = next++) sprites[i] = Bake(drawings[i]);
    });
  }
  // get() passes on an exception from Bake(). The remaining futures then wait for their threads as
  // they are destroyed, which happens before `next` and `sprites` go.
  for (std::future<void>& worker : workers) worker.get();
  return sprites;
}

void WritePack(const std::filesystem::path& path, const std::vector<BakedSprite>& sprites) {
  // Written beside the target and renamed only when complete, so a failed run leaves an existing
  // pack as it was.
  const std::filesystem::path temporary = path.string() + ".tmp";
  std::ofstream file(temporary, std::ios::binary);
  // Writes the object's bytes as they lie in memory, so the layout of these structs is the file
  // format.
  const auto write = [&](const auto& value) {
    file.write(reinterpret_cast<const char*>(&value), sizeof value);
  };

  write(pack::Header{.spriteCount = static_cast<std::uint32_t>(sprites.size())});
  // The first byte after the header and all the records, where the first sprite's bytes will
  // start.
  std::size_t offset = sizeof(pack::Header) + sprites.size() * sizeof(pack::Record);
  for (const BakedSprite& sprite : sprites) {
    pack::Record record = sprite.record;
    // Turns offsets within the sprite into offsets within the file, on a copy of the record.
    for (pack::Level& level : std::span(record.levels).first(record.levelCount)) level.offset += offset;
    write(record);
    offset += sprite.bytes.size();
  }
  for (const BakedSprite& sprite : sprites) file << sprite.bytes;
  // Closing flushes what is still buffered, so the check below sees those errors as well.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
  std::filesystem::rename(temporary, path);
}

}  // namespace
}  // namespace bw::bake

int main(int argc, char** argv) try {
  using namespace bw::bake;
  if (argc < 3) throw std::runtime_error("usage: brindlewick-bake PACK ART_FOLDER FILE...");
  std::vector<Drawing> drawings;
  for (const char* file : std::span(argv, argc).subspan(3)) {
    std::ranges::move(ReadDrawings(argv[2], file), std::back_inserter(drawings));
  }
  // All files are read and baked before the pack is touched. With no files the pack is just a
  // header.
  WritePack(argv[1], BakeAll(drawings));
  return 0;
} catch (const std::exception& error) {
  std::cerr << "error: " << error.what() << '\n';
  return 1;
}
