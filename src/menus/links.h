#pragma once

#include <string_view>

// Web addresses, which are settings of the build and empty by default.
namespace bw::links {

inline constexpr std::string_view kMaker = BRINDLEWICK_MAKER_URL;
inline constexpr std::string_view kSupport = BRINDLEWICK_SUPPORT_URL;
inline constexpr std::string_view kProduct = BRINDLEWICK_PRODUCT_URL;

}  // namespace bw::links
