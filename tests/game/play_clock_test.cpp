/*
 * Checks PlayClock against a time that the tests move by hand, so elapsed milliseconds can be
 * compared exactly without waiting. The fixture's clock reads that time through a callable, and
 * the tests interleave changes to it with starts, pauses, stops and resets. A separate table
 * checks how ClockText turns milliseconds into text.
 */
#include "game/play_clock.h"

#include <gtest/gtest.h>

#include <QString>

namespace norvane {
namespace {

class PlayClockTest : public ::testing::Test {
 protected:
  qint64 now = 1000;
  // The lambda reads the member above, which is declared first so that it has its value before the
  // clock is built.
  PlayClock clock{[this] { return now; }};
};

TEST_F(PlayClockTest, CountsOnlyWhileRunning) {
  EXPECT_FALSE(clock.Started());
  now += 5000;
  EXPECT_EQ(clock.ElapsedMs(), 0);
  clock.Start();
  now += 3000;
  EXPECT_EQ(clock.ElapsedMs(), 3000);
  clock.SetPaused(true);  // minimised
  now += 60000;
  EXPECT_EQ(clock.ElapsedMs(), 3000);
  clock.SetPaused(false);
  now += 2000;
  EXPECT_EQ(clock.ElapsedMs(), 5000);
  clock.Stop();  // finished
  now += 9000;
  EXPECT_EQ(clock.ElapsedMs(), 5000);
  EXPECT_TRUE(clock.Stopped());
  clock.SetPaused(true);
  clock.SetPaused(false);
  now += 9000;
  EXPECT_EQ(clock.ElapsedMs(), 5000);  // un-minimising never restarts a stopped clock
}

TEST_F(PlayClockTest, StartsFromARestoredTimeAndResetsToNothing) {
  clock.Start(754000);
  now += 1000;
  EXPECT_EQ(clock.ElapsedMs(), 755000);
  clock.Reset();
  now += 1000;
  EXPECT_EQ(clock.ElapsedMs(), 0);
  EXPECT_FALSE(clock.Running());
}

TEST_F(PlayClockTest, APauseBeforeTheStartHoldsUntilTheWindowComesBack) {
  clock.SetPaused(true);
  clock.Start(100);
  now += 4000;
  // The 4000 ms under the pause add nothing.
  EXPECT_EQ(clock.ElapsedMs(), 100);
  clock.SetPaused(false);
  now += 400;
  EXPECT_EQ(clock.ElapsedMs(), 500);
}

TEST(ClockText, MinutesThenHours) {
  const struct {
    qint64 ms;
    const char* text;
  } cases[] = {{0, "0:00"},        {999, "0:00"},        {61000, "1:01"},
               {3599999, "59:59"}, {3600000, "1:00:00"}, {36610000, "10:10:10"}};
  // 36610000 ms is 36000 s plus 610 s, hence 10:10:10.
  for (const auto& c : cases) EXPECT_EQ(ClockText(c.ms), QString::fromLatin1(c.text)) << c.ms;
}

}  // namespace
}  // namespace norvane
