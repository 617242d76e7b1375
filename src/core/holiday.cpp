/*
 * Maps a calendar date to at most one holiday. The current holiday comes from a development
 * override, then from the player's setting, and otherwise from today's date. Fixed holidays are
 * compared directly, while Easter and Thanksgiving are worked out for the year of the date.
 */
#include "core/holiday.h"

#include <chrono>

#include "core/game_control.h"
#include "engine/engine.h"
#include "menus/settings_menu.h"

namespace bw {

Holiday HolidayHelper::CurrentHoliday() {
  const Holiday forced = GameControl::Instance().HolidayOverride;
  // None means that nothing is forced. An override wins even over the player's block.
  if (kDevelopmentBuild && forced != Holiday::None) return forced;
  return SettingsMenu::BlockHolidays() ? Holiday::None : HolidayOn(Time::Today());
}

Holiday HolidayHelper::HolidayOn(Date date) {
  const int year = date.year;
  // This test must precede the one for Christmas, which has no upper end and would claim 31
  // December.
  if (date == Date{year, 12, 31} || date == Date{year, 1, 1}) return Holiday::NewYears;
  if (date == Date{year, 2, 14}) return Holiday::Valentines;
  if (date == EasterSunday(year)) return Holiday::Easter;
  if (date >= Date{year, 10, 24} && date <= Date{year, 11, 1}) return Holiday::Halloween;
  if (date == ThanksgivingDay(year)) return Holiday::Thanksgiving;
  if (date >= Date{year, 12, 16}) return Holiday::Christmas;
  return Holiday::None;
}

// The Gregorian computus.
Date HolidayHelper::EasterSunday(int year) {
  const int golden = year % 19;
  const int century = year / 100;
  // Integer division throughout. For 2025, golden is 11 and century 20, so this is 233 % 30 = 23.
  const int epact = (century - century / 4 - (8 * century + 13) / 25 + 19 * golden + 15) % 30;
  // Below 28 nothing changes, as epact / 28 is 0. 29 becomes 28, and 28 becomes 27 only when
  // golden exceeds 10.
  const int fullMoon = epact - (epact / 28) * (1 - (epact / 28) * (29 / (epact + 1)) * ((21 - golden) / 11));
  const int dayOfMarch = fullMoon - (year + year / 4 + fullMoon + 2 - century + century / 4) % 7 + 28;
  // Days past 31 run on into April: 2025 gives 23 - 0 + 28 = 51, which is 20 April.
  return dayOfMarch > 31 ? Date{year, 4, dayOfMarch - 31} : Date{year, 3, dayOfMarch};
}

Date HolidayHelper::ThanksgivingDay(int year) {
  namespace chrono = std::chrono;
  // Converting through sys_days turns "fourth Thursday" into a day number, 28 for 2024.
  const chrono::year_month_day day{
      chrono::sys_days{chrono::year{year} / chrono::November / chrono::Thursday[4]}};
  return {year, 11, static_cast<int>(static_cast<unsigned>(day.day()))};
}

}  // namespace bw
