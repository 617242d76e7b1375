#pragma once

#include <string>
#include <string_view>

namespace bw {

// "0a ff" as two bytes.
std::string Hex(std::string_view digits);

// One small game, spelled out byte by byte as that version of the format stores it, without the help of the
// game's own writers: year 89 of generation 2, with Ida at home in Elm, in an otherwise nearly empty world.
std::string HandMadeSlot(int version);

}  // namespace bw
