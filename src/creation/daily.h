// Today's puzzle: the same fresh puzzle for every copy of the program on a given date, seeded by
// the date alone, and harder from Monday (level 1) to Sunday (level 7).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "creation/fresh.h"

namespace norvane {

class Engine;

struct CalendarDate {
  int year = 0;   // 1 .. 9999
  int month = 0;  // 1 .. 12
  int day = 0;    // 1 .. the month's last day

  bool operator==(const CalendarDate& other) const = default;
};

bool IsCalendarDate(const CalendarDate& date);  // a day that exists (leap years counted)
// "YYYY-MM-DD", exactly so (four, two and two digits); nullopt for anything else or a day that
// does not exist, such as 2026-02-30.
std::optional<CalendarDate> ParseIsoDate(std::string_view text);
std::string IsoDate(const CalendarDate& date);  // "YYYY-MM-DD"
int DailyLevel(const CalendarDate& date);       // Monday 1 .. Sunday 7; a date that exists
std::uint32_t DailySeed(const CalendarDate& date);

// The puzzle of date (which must exist): a fresh puzzle of DailyLevel, rotational, made with a
// generator seeded by DailySeed and a creator of its own on engine. engine's GuessingAllowed is
// as it was before.
FreshPuzzle DailyPuzzle(Engine& engine, const CalendarDate& date);

}  // namespace norvane
