#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

// Declares an enumeration whose values count from 0 and whose names are known at run time.
#define BW_ENUM(Name, ...)         \
  enum class Name { __VA_ARGS__ }; \
  [[maybe_unused]] constexpr std::string_view MemberList(Name) { return #__VA_ARGS__; }

namespace bw {

template <typename E>
concept NamedEnum = requires(E value) { MemberList(value); };

template <NamedEnum E>
inline constexpr int kEnumCount = static_cast<int>(std::ranges::count(MemberList(E{}), ',')) + 1;

template <NamedEnum E>
inline constexpr auto kEnumNames = [] {
  std::array<std::string_view, kEnumCount<E>> names;
  std::string_view rest = MemberList(E{});
  for (std::string_view& name : names) {
    rest.remove_prefix(rest.find_first_not_of(", "));
    name = rest.substr(0, rest.find(','));
    rest.remove_prefix(name.size());
  }
  return names;
}();

// Every value, in order.
template <NamedEnum E>
inline constexpr auto kEnumValues = [] {
  std::array<E, kEnumCount<E>> values{};
  for (int i = 0; i < kEnumCount<E>; ++i) values[i] = static_cast<E>(i);
  return values;
}();

template <NamedEnum E>
constexpr int ToInt(E value) {
  return static_cast<int>(value);
}

// The member's name; empty for a value outside the list.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
  return ToInt(value) >= 0 && ToInt(value) < kEnumCount<E> ? kEnumNames<E>[ToInt(value)] : "";
}

template <NamedEnum E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
  const auto found = std::ranges::find(kEnumNames<E>, name);
  if (found == kEnumNames<E>.end()) return std::nullopt;
  return static_cast<E>(found - kEnumNames<E>.begin());
}

}  // namespace bw
