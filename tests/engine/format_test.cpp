/*
 * Checks how Format fills numbered places with its arguments, that inserted text is not read as a
 * pattern again, and which patterns make it throw.
 */
#include "engine/text/format.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

TEST(Format, FillsPlaces) {
  EXPECT_EQ(Format("{1} of {0}", "Ash", 3), "3 of Ash");
  EXPECT_EQ(Format("{0:n0} {1:n0} {2:n0}", 999, 1000, -1234567), "999 1,000 -1,234,567");
  EXPECT_EQ(Format("{0:F1} {1:F2}", 3, 2.7F), "3.0 2.70");
  EXPECT_EQ(Format("{0:+#;-#;0} {1:+#;-#;0} {2:+#;-#;0}", 5, -5, 0), "+5 -5 0");
  EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
  EXPECT_EQ(Format("Hail, {0}", "{1} {"), "Hail, {1} {");
}

TEST(Format, RefusesMalformedPatterns) {
  // "{1}" is refused because the single argument has index 0.
  for (const char* pattern : {"{1}", "{", "}", "{}", "{x}", "{0:q}", "{0:F}", "{99999999999}"}) {
    EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
  }
}

}  // namespace
}  // namespace bw
