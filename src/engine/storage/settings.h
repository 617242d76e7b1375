#pragma once

#include <string>
#include <string_view>

namespace bw {

// The player's settings, kept in one file. A damaged file, or a value of the wrong type or out of range,
// reads as the default. Changes reach the file within a moment, and when the engine stops.
class Settings {
 public:
  static int GetInt(std::string_view key, int fallback);
  static float GetFloat(std::string_view key, float fallback, float min, float max);
  static std::string GetString(std::string_view key, std::string_view fallback);

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  // For the engine.
  static void Load();
  static void SaveIfDue();
  static void Save();
};

}  // namespace bw
