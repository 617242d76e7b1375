#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace bw {

// A value in a TOML file below the assets: a table, a list or a plain value. Whatever is wrong with one is
// thrown with its file and line. Files are read once and kept, so a Data may be stored.
//
// Get and As take any type that has a ReadValue overload: the plain types below, named enumerations, sprites,
// lists of those, and a game's own records.
class Data {
 public:
  // `path` is relative to the assets: "data/skins.toml".
  static Data Load(std::string_view path);
  // Every TOML file in and below a folder, ordered by name.
  static std::vector<Data> LoadFolder(std::string_view folder);
  // "file:line: key" for each key of a loaded file that nobody has asked for: most likely a misspelling.
  static std::vector<std::string> UnreadKeys();

  // Its key in the table that holds it.
  const std::string& Key() const;
  bool Has(std::string_view key) const;
  Data operator[](std::string_view key) const;
  // The values of a list, or of a table in the order of the file.
  std::vector<Data> Items() const;

  template <typename T>
  T As() const {
    T value{};
    ReadValue(*this, value);
    return value;
  }
  template <typename T>
  T Get(std::string_view key) const {
    return (*this)[key].As<T>();
  }
  template <typename T>
  T Get(std::string_view key, T fallback) const {
    return Has(key) ? Get<T>(key) : fallback;
  }
  // Leaves `field` as it is when the key is absent.
  template <typename T>
  void Read(std::string_view key, T& field) const {
    if (Has(key)) field = Get<T>(key);
  }
  template <NamedEnum E>
  E KeyAs() const {
    return Member<E>(Key());
  }

  [[noreturn]] void Fail(std::string_view problem) const;

  struct Value;

 private:
  explicit Data(Value& value) : _value(&value) {}

  template <NamedEnum E>
  E Member(const std::string& name) const {
    const auto member = ParseEnum<E>(name);
    if (!member) Fail("unknown name \"" + name + "\"");
    return *member;
  }

  friend void ReadValue(const Data& data, bool& value);
  friend void ReadValue(const Data& data, int& value);
  friend void ReadValue(const Data& data, float& value);
  friend void ReadValue(const Data& data, std::string& value);
  template <NamedEnum E>
  friend void ReadValue(const Data& data, E& value) {
    value = data.Member<E>(data.As<std::string>());
  }

  Value* _value;
};

// [x, y]
void ReadValue(const Data& data, Vec2& value);
// "#rrggbb" or "#rrggbbaa"
void ReadValue(const Data& data, Color& value);

template <typename T>
void ReadValue(const Data& data, std::vector<T>& values) {
  for (const Data& item : data.Items()) values.push_back(item.As<T>());
}

}  // namespace bw
