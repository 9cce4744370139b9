// Today's puzzle: a date's seed, its level by weekday, and the fresh puzzle they give.
#include "creation/daily.h"

#include <chrono>
#include <cstdio>

#include "creation/creator.h"
#include "creation/random.h"
#include "engine/engine.h"

namespace norvane {

namespace {

std::chrono::year_month_day ToYmd(const CalendarDate& date) {
  return std::chrono::year_month_day{std::chrono::year{date.year},
                                     std::chrono::month{static_cast<unsigned>(date.month)},
                                     std::chrono::day{static_cast<unsigned>(date.day)}};
}

bool AllDigits(std::string_view text) {
  for (const char ch : text)
    if (ch < '0' || ch > '9') return false;
  return true;
}

// Needs digits only; ParseIsoDate passes at most four, so the value cannot overflow.
int Number(std::string_view digits) {
  int value = 0;
  for (const char ch : digits) value = value * 10 + (ch - '0');
  return value;
}

}  // namespace

bool IsCalendarDate(const CalendarDate& date) {
  // The ranges are checked on the plain ints first, because the chrono types hold only small
  // values and an outsized month or day could turn into a valid one. ok() then rules out days the
  // month lacks.
  if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > 31)
    return false;
  return ToYmd(date).ok();
}

std::optional<CalendarDate> ParseIsoDate(std::string_view text) {
  // The length is tested first, which keeps the indexes and the substr calls below within the
  // text.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::string_view year = text.substr(0, 4), month = text.substr(5, 2),
                         day = text.substr(8, 2);
  if (!AllDigits(year) || !AllDigits(month) || !AllDigits(day)) return std::nullopt;
  const CalendarDate date{Number(year), Number(month), Number(day)};
  if (!IsCalendarDate(date)) return std::nullopt;
  return date;
}

std::string IsoDate(const CalendarDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

int DailyLevel(const CalendarDate& date) {
  return static_cast<int>(std::chrono::weekday{std::chrono::sys_days{ToYmd(date)}}.iso_encoding());
}

// The date as YYYYMMDD, mixed (splitmix32-style) so that neighbouring days start far apart.
std::uint32_t DailySeed(const CalendarDate& date) {
  // Year 2026, month 2, day 3 give 20260203. The steps below wrap in 32 bits and each can be
  // undone (the multipliers are odd), so different dates never share a seed. Changing a constant
  // changes the puzzle of nearly every date.
  std::uint32_t x = static_cast<std::uint32_t>(date.year * 10000 + date.month * 100 + date.day);
  x += 0x9E3779B9u;
  x = (x ^ (x >> 16)) * 0x85EBCA6Bu;
  x = (x ^ (x >> 13)) * 0xC2B2AE35u;
  return x ^ (x >> 16);
}

FreshPuzzle DailyPuzzle(Engine& engine, const CalendarDate& date) {
  // The generator starts anew from the date on each call, so earlier puzzles cannot shift its
  // draws. The creator gets no host and so calls no hooks.
  Random random(DailySeed(date));
  Creator creator(engine, random);
  return creator.CreateFresh({DailyLevel(date), Symmetry::kRotational, false});
}

}  // namespace norvane
