/*
 * Turns a tick count into a day of the year and uses it to restart a counter when the local day
 * changes. Increment goes through UpdateDate, so an older day's count is dropped before one is
 * added.
 */
#include "game/model/PlanetRecords.h"

#include "engine/core/Clock.h"

namespace zaridid {

int DayOfYear(int64_t ticks) {
    constexpr int64_t kTicksPerDay = 86'400 * engine::Clock::TICKS_IN_SECOND;
    // Days since 0001-01-01 to a civil date, counted in 400-year eras that start on a 1st
    // of March so that the leap day ends a year.
    int64_t days = ticks >= 0 ? ticks / kTicksPerDay : (ticks - kTicksPerDay + 1) / kTicksPerDay;
    // Tick 0 gives z 306, March month 10 and day 1, which is January 1 and returns 1.
    int64_t z = days + 306;  // days since 0000-03-01
    int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    int64_t dayOfEra = z - era * 146'097;
    int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    int64_t dayOfMarchYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    int64_t marchMonth = (5 * dayOfMarchYear + 2) / 153;
    int64_t dayOfMonth = dayOfMarchYear - (153 * marchMonth + 2) / 5 + 1;
    int64_t month = marchMonth < 10 ? marchMonth + 3 : marchMonth - 9;
    // January and February close the March year that began in the civil year before, hence the
    // added one.
    int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    static constexpr int kBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // February 29 gives 31 + 29 = 60, and March 1 of a leap year 59 + 1 + 1 = 61.
    return kBeforeMonth[month - 1] + int(dayOfMonth) + (leap && month > 2 ? 1 : 0);
}

DailyCounter::DailyCounter() : dateInTicks(engine::Clock::LocalNowTicks()) {}

bool DailyCounter::UpdateDate() {
    int64_t now = engine::Clock::LocalNowTicks();
    if (DayOfYear(now) == DayOfYear(dateInTicks)) return true;
    dateInTicks = now;
    Count = 0;
    return false;
}

void DailyCounter::Increment() {
    UpdateDate();
    ++Count;
}

}  // namespace zaridid
