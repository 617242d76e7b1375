/*
 * Reads TOML files into trees of values that stay in memory, and hands out Data objects that refer
 * into them. Loading a path again returns the same tree, together with its marks of what has been
 * asked for. Lookups and listings set those marks, and UnreadKeys reports the entries without one.
 * The ReadValue overloads turn a value into a plain type, and a mismatch ends in Fail, which names
 * the file and line.
 */
#include "engine/storage/data.h"

#include <map>
#include <variant>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "engine/storage/files.h"

namespace bw {

struct Data::Value {
  std::string key;
  // Points into the entry's key in LoadedFiles(), which a std::map does not move while the entry
  // exists.
  std::string_view file;
  unsigned line = 0;
  unsigned column = 0;
  // Tables and lists hold nothing here.
  std::variant<std::monostate, bool, std::int64_t, double, std::string> plain;
  std::vector<Value> items;
  // Set when the item is looked up or listed; UnreadKeys goes by it.
  bool asked = false;
};

namespace {

using Value = Data::Value;

std::map<std::string, Value>& LoadedFiles() {
  static std::map<std::string, Value> files;
  return files;
}

Value Convert(const toml::node& node, std::string_view key, std::string_view file) {
  const auto [line, column] = node.source().begin;
  Value value{.key = std::string(key), .file = file, .line = line, .column = column};
  if (const auto* table = node.as_table()) {
    for (const auto& [name, item] : *table) value.items.push_back(Convert(item, name.str(), file));
    // toml++ walks a table in the order of its keys; sorting by position restores the order of the
    // file.
    std::ranges::sort(value.items, {}, [](const Value& item) { return std::pair(item.line, item.column); });
  } else if (const auto* list = node.as_array()) {
    for (const auto& item : *list) value.items.push_back(Convert(item, key, file));
  } else if (const auto* flag = node.as_boolean()) {
    value.plain = flag->get();
  } else if (const auto* whole = node.as_integer()) {
    value.plain = whole->get();
  } else if (const auto* number = node.as_floating_point()) {
    value.plain = number->get();
  } else if (const auto* text = node.as_string()) {
    value.plain = text->get();
  }
  return value;
}

void CollectUnread(const Value& value, std::vector<std::string>& keys) {
  for (const Value& item : value.items) {
    // An unread table is reported once, without its contents. If `a` was read but not the `x`
    // inside it, only `x` is listed.
    if (item.asked) {
      CollectUnread(item, keys);
    } else {
      keys.push_back(fmt::format("{}:{}: {}", item.file, item.line, item.key));
    }
  }
}

template <typename T>
const T& Plain(const Data& data, const Value& value, std::string_view expected) {
  const T* plain = std::get_if<T>(&value.plain);
  if (!plain) data.Fail(fmt::format("expected {}", expected));
  return *plain;
}

}  // namespace

Data Data::Load(std::string_view path) {
  // The entry goes in before parsing because its key supplies the path that each Value refers to.
  // A failure takes it out again, so a later call tries anew instead of finding an empty tree.
  const auto [file, isNew] = LoadedFiles().try_emplace((Folders::Assets() / path).string());
  if (!isNew) return Data(file->second);
  try {
    file->second = Convert(toml::parse(ReadFile(file->first)), "", file->first);
  } catch (const toml::parse_error& error) {
    // Built before the erase, which frees file->first.
    const auto message =
        fmt::format("{}:{}: {}", file->first, error.source().begin.line, error.description());
    LoadedFiles().erase(file);
    throw std::runtime_error(message);
  } catch (...) {
    LoadedFiles().erase(file);
    throw;
  }
  return Data(file->second);
}

std::vector<Data> Data::LoadFolder(std::string_view folder) {
  std::vector<std::filesystem::path> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Folders::Assets() / folder)) {
    if (entry.path().extension() == ".toml")
      paths.push_back(entry.path().lexically_relative(Folders::Assets()));
  }
  // Directory order is unspecified; sorting gives the same order on each run.
  std::ranges::sort(paths);
  std::vector<Data> files;
  files.reserve(paths.size());
  for (const auto& path : paths) files.push_back(Load(path.string()));
  return files;
}

std::vector<std::string> Data::UnreadKeys() {
  std::vector<std::string> keys;
  for (const auto& [path, root] : LoadedFiles()) CollectUnread(root, keys);
  return keys;
}

const std::string& Data::Key() const { return _value->key; }

bool Data::Has(std::string_view key) const {
  return std::ranges::find(_value->items, key, &Value::key) != _value->items.end();
}

Data Data::operator[](std::string_view key) const {
  const auto item = std::ranges::find(_value->items, key, &Value::key);
  if (item == _value->items.end()) Fail(fmt::format("\"{}\" is missing", key));
  // Has() does not set this, so a key that is only tested for still counts as unread.
  item->asked = true;
  return Data(*item);
}

std::vector<Data> Data::Items() const {
  // A list or a table leaves `plain` at std::monostate, so asking for that type refuses flags,
  // numbers and texts.
  Plain<std::monostate>(*this, *_value, "a list or a table");
  std::vector<Data> items;
  items.reserve(_value->items.size());
  for (Value& item : _value->items) {
    item.asked = true;
    items.push_back(Data(item));
  }
  return items;
}

void Data::Fail(std::string_view problem) const {
  // Gives, for example, "file:12: speed: expected a number". The root's key is empty, so its
  // message goes without that part.
  throw std::runtime_error(
      fmt::format("{}:{}: {}{}{}", _value->file, _value->line, Key(), Key().empty() ? "" : ": ", problem));
}

void ReadValue(const Data& data, bool& value) { value = Plain<bool>(data, *data._value, "true or false"); }

void ReadValue(const Data& data, int& value) {
  value = Saturate(Plain<std::int64_t>(data, *data._value, "a whole number"));
}

void ReadValue(const Data& data, float& value) {
  // TOML tells 2 from 2.0, so a whole number has to be accepted here as well.
  const auto* whole = std::get_if<std::int64_t>(&data._value->plain);
  value =
      whole ? static_cast<float>(*whole) : static_cast<float>(Plain<double>(data, *data._value, "a number"));
}

void ReadValue(const Data& data, std::string& value) {
  value = Plain<std::string>(data, *data._value, "a text");
}

void ReadValue(const Data& data, Vec2& value) {
  const auto numbers = data.As<std::vector<float>>();
  if (numbers.size() != 2) data.Fail("expected [x, y]");
  value = {numbers[0], numbers[1]};
}

void ReadValue(const Data& data, Color& value) {
  const auto color = Color::Parse(data.As<std::string>());
  if (!color) data.Fail("expected a colour such as \"#f2b632\"");
  value = *color;
}

}  // namespace bw
