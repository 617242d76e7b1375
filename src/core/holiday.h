#pragma once

#include "engine/base/enum.h"
#include "engine/base/time.h"

namespace bw {

BW_ENUM(Holiday, None, NewYears, Valentines, Easter, Halloween, Thanksgiving, Christmas)

// The days on which the game dresses up.
class HolidayHelper {
 public:
  // The holiday on which the program was started, unless the player has blocked holidays.
  static Holiday CurrentHoliday();

  static Holiday HolidayOn(Date date);
  static Date EasterSunday(int year);
  static Date ThanksgivingDay(int year);
};

}  // namespace bw
