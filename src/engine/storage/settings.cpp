/*
 * Holds the settings in one TOML table in memory, filled by Load and written back late. Getters
 * check type and range at each read, while setters change the table and mark it unsaved. SaveIfDue
 * is meant to be called again and again and writes once the mark is old enough; Save writes a
 * pending change at once.
 */
#include "engine/storage/settings.h"

#include <sstream>

#include <toml++/toml.h>

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/storage/files.h"

namespace bw {
namespace {

// Also bounds how deep tables can nest: the parser recurses for each part of a dotted key.
constexpr std::size_t kLargestFile = 4 << 10;
// A slider that is being dragged must not write the file in every frame.
constexpr double kWriteDelay = 0.5;

toml::table values;
std::optional<double> unsavedSince;

std::filesystem::path File() { return Folders::Config() / "settings.toml"; }

template <typename T>
void Set(std::string_view key, T value) {
  if (values[key].value_exact<T>() == value) return;
  values.insert_or_assign(key, std::move(value));
  // Later changes keep the first time, so a slider dragged without pause is still written about
  // every half second.
  if (!unsavedSince) unsavedSince = Time::UnscaledNow();
}

}  // namespace

int Settings::GetInt(std::string_view key, int fallback) {
  const auto value = values[key].value_exact<std::int64_t>();
  return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback, float min, float max) {
  // Takes a whole number too, so 1 in the file reads as 1.0. NaN fails both comparisons and gives
  // the fallback.
  const auto value = values[key].value<double>();
  return value && *value >= min && *value <= max ? static_cast<float>(*value) : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
  return values[key].value_exact<std::string>().value_or(std::string(fallback));
}

void Settings::SetInt(std::string_view key, int value) { Set<std::int64_t>(key, value); }

void Settings::SetFloat(std::string_view key, float value) { Set<double>(key, value); }

void Settings::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Settings::Load() {
  unsavedSince.reset();
  try {
    values = toml::parse(ReadFile(File(), kLargestFile));
  } catch (const std::exception& error) {
    // A failed read or parse leaves the old table in place, so it must be cleared for the getters
    // to fall back.
    values.clear();
    Log::Info("Using the default settings: {}", error.what());
  }
}

void Settings::SaveIfDue() {
  if (unsavedSince && Time::UnscaledNow() - *unsavedSince >= kWriteDelay) Save();
}

void Settings::Save() {
  // The mark goes before the write, so a failed write is logged once and tried again only after
  // another change.
  if (!std::exchange(unsavedSince, std::nullopt)) return;
  std::ostringstream text;
  text << values << '\n';
  try {
    WriteFileAtomically(File(), text.str());
  } catch (const std::exception& error) {
    Log::Warning("The settings were not saved: {}", error.what());
  }
}

}  // namespace bw
