#pragma once

#include <string_view>

namespace bw {

// Hands any bytes to a fresh game as both its slot and its data file, and returns whether the slot loaded.
// One that did has been played at places all over the map and into the next generation, then saved and
// loaded again.
// Throws PlaytestFailure when they are neither cleanly refused nor playable.
bool PutSaveOnTrial(std::string_view bytes);

}  // namespace bw
