/*
 * Checks a table of dates against the holiday expected on each, mostly at the edges where one
 * begins or ends.
 */
#include "core/holiday.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

TEST(HolidayTest, EachBeginsAndEndsOnItsDay) {
  using enum Holiday;
  // Thanksgiving is the fourth Thursday of November, so 22 and 28 are its earliest and latest
  // days. Christmas gives way to NewYears on December 31, which lasts through January 1.
  const std::pair<Date, Holiday> days[] = {
      {{2020, 1, 1}, NewYears},       {{2020, 1, 2}, None},           {{2020, 2, 14}, Valentines},
      {{2016, 3, 27}, Easter},        {{2019, 4, 21}, Easter},        {{2024, 3, 31}, Easter},
      {{2024, 3, 30}, None},          {{2024, 4, 1}, None},           {{2020, 10, 23}, None},
      {{2020, 10, 24}, Halloween},    {{2020, 11, 1}, Halloween},     {{2020, 11, 2}, None},
      {{2018, 11, 22}, Thanksgiving}, {{2019, 11, 28}, Thanksgiving}, {{2020, 12, 15}, None},
      {{2020, 12, 16}, Christmas},    {{2020, 12, 30}, Christmas},    {{2020, 12, 31}, NewYears},
  };
  for (const auto& [date, holiday] : days) {
    EXPECT_EQ(HolidayHelper::HolidayOn(date), holiday) << date.year << '-' << date.month << '-' << date.day;
  }
}

}  // namespace
}  // namespace bw
