// A libFuzzer target for the slot and data files. Seed it with saves that the bot has left:
//
//   cmake --preset fuzz && cmake --build --preset fuzz
//   brindlewick-playtest bot --data-dir game && mkdir corpus && cp game/*.bwsave corpus
//   build/fuzz/brindlewick-fuzz corpus -timeout=120 -max_total_time=1800

#include <algorithm>
#include <cstdint>

#include "engine/base/dice.h"
#include "engine/base/log.h"
#include "playtest/bot/save_trial.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// The file has no lengths or markers, so bytes put in or taken out nearly always get it refused. Most
// mutations therefore keep the size, and change several places at once, since a trial is slow.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  constexpr int kWindow = 2;
  constexpr int kMaxChanges = 4;
  constexpr float kFreeMutationChance = 0.1F;
  bw::Dice dice(seed);
  if (size < kWindow || dice.Chance(kFreeMutationChance)) return LLVMFuzzerMutate(data, size, maxSize);
  for (int changes = dice.Between(1, kMaxChanges); changes > 0; --changes)
    LLVMFuzzerMutate(data + dice.Between(0, static_cast<int>(size) - kWindow), kWindow, kWindow);
  return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bw::PutSaveOnTrial({reinterpret_cast<const char*>(data), size});
  return 0;
}
