/*
 * Checks the game's clocks and the stored form of an instant. A frame's length reaches game time
 * only after a cap and the time scale, while real time takes it whole. Instants are encoded as a
 * count of ticks with the top bit as a mark, and decoding refuses whatever lacks the mark or lies
 * beyond the calendar.
 */
#include "support/world_fixture.h"

namespace clicker {
namespace {

using namespace std::chrono;
using TimeTest = WorldTest;

TEST_F(TimeTest, GameTimeIsCappedAndScaledButRealTimeIsNeither) {
    Launch("Empty");
    Frame(1h);
    EXPECT_EQ(world->time.GameDelta(), 0.25F);
    EXPECT_EQ(world->time.RealDelta(), 3600);

    world->time.timeScale = 0;
    Frame(2s);
    EXPECT_EQ(world->time.GameDelta(), 0);
    EXPECT_EQ(world->time.RealDelta(), 2);
    // The hour added only its capped 0.25 seconds, and the frozen frame added nothing.
    EXPECT_EQ(world->time.GameTime(), 0.25);
}

TEST_F(TimeTest, AnInstantIsStoredAsMarkedTicksSinceTheYearOne) {
    const std::vector<std::pair<Instant, int64_t>> cases{
        {sys_days{January / 1 / 1}, INT64_MIN},
        {sys_days{January / 1 / 1970}, INT64_MIN + 719'162LL * 86'400 * 10'000'000},
        {sys_days{January / 31 / 2026} + 12h + Ticks{1}, -8'584'317'460'854'775'807},
    };
    for (const auto& [instant, encoded] : cases) {
        EXPECT_EQ(EncodeInstant(instant), encoded);
        EXPECT_TRUE(DecodeInstant(encoded) == instant) << encoded;
    }
}

TEST_F(TimeTest, ANumberWithoutTheMarkOrPastTheCalendarIsNoInstant) {
    const int64_t valid = EncodeInstant(START_TIME);
    // Zero lacks the mark, as does the valid value with its top bit cleared. -1 has it, but its
    // remaining bits count far too many ticks, and so does setting bit 62.
    for (const int64_t encoded : {int64_t{0}, int64_t{-1}, valid & INT64_MAX, valid | int64_t{1} << 62,
                                  EncodeInstant(sys_days{January / 1 / 10'000})}) {
        EXPECT_FALSE(DecodeInstant(encoded)) << encoded;
    }
}

TEST_F(TimeTest, LocalTimeFollowsTheZoneIntoSummer) {
    const ScopedTimeZone zone(ScopedTimeZone::CENTRAL_EUROPE);
    const auto localHour = [&] { return floor<hours>(clock.LocalNow()).time_since_epoch().count() % 24; };
    EXPECT_EQ(localHour(), 13);
    // Whole days leave the UTC hour as it was, so the extra hour can only come from summer time.
    clock.Advance(days{150});
    EXPECT_EQ(localHour(), 14);
}

}  // namespace
}  // namespace clicker
