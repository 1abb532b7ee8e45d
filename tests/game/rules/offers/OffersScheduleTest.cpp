// The timed offers' schedule over days of a fake clock: the first start lays the offers back
// to back, closed windows of rotatable offers come round again, a one-time offer shows once,
// and a bought offer keeps away for its cool-down.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "game/config/OffersConfig.h"
#include "game/rules/offers/OffersSchedule.h"

using namespace zaridid;

namespace {

constexpr int64_t kHour = 3600, kDay = 24 * kHour;
constexpr int64_t kStart = 1'900'000'000;

OffersConfig Config() {
    OffersConfig c;
    c._nextOfferTime = int(kHour / 2);
    c._cooldownAfterBuyTime = int(kDay);
    for (const auto& [uid, rotates] : {std::pair{"a", true}, std::pair{"once", false}, std::pair{"b", true}}) {
        OfferInfo o;
        o.uid = uid;
        o.LifeTimeSec = int(kHour);
        o.CanBeRotated = rotates;
        c._offers.push_back(o);
    }
    return c;
}

std::vector<std::string> OpenAt(OffersQueue& q, const OffersConfig& c, int64_t t, bool all = true) {
    std::vector<std::string> uids;
    for (const QfferQueueData* e : OffersSchedule::Open(q, c, t, all)) uids.push_back(e->Uid);
    return uids;
}

TEST(OffersScheduleTest, AFirstStartLaysTheOffersBackToBackAndAClosedRotatableOneComesRound) {
    const OffersConfig c = Config();
    OffersQueue q;
    OffersSchedule::Init(q, c, kStart);
    ASSERT_EQ(q._data.size(), 3u);
    struct Case {
        int64_t at;
        std::vector<std::string> open;
    };
    // a: 0–1 h; once: 1.5–2.5 h; b: 3–4 h.
    for (const Case& k : {Case{0, {"a"}}, Case{kHour - 1, {"a"}}, Case{kHour, {}}, Case{kHour * 3 / 2, {"once"}},
                          Case{3 * kHour + 10, {"b"}}, Case{5 * kHour, {}}}) {
        EXPECT_EQ(OpenAt(q, c, kStart + k.at), k.open) << "at " << k.at << " s";
    }
    EXPECT_TRUE(OpenAt(q, c, kStart, false).empty()) << "hidden until the event popup presents one";
    OffersSchedule::Presented(q, "a");
    EXPECT_EQ(OpenAt(q, c, kStart, false), std::vector<std::string>({"a"}));
    EXPECT_EQ(OffersSchedule::SecondsLeft(*OffersSchedule::Find(q, "a"), c, kStart + 600), kHour - 600);

    // Two days away: the rotatable offers are laid out again from the return, hidden; the
    // one-time offer stays past.
    const int64_t back = kStart + 2 * kDay;
    OffersSchedule::UpdateOffersTime(q, c, back);
    EXPECT_EQ(OpenAt(q, c, back), std::vector<std::string>({"a"}));
    EXPECT_FALSE(OffersSchedule::Find(q, "a")->IsVisible);
    EXPECT_EQ(OffersSchedule::Find(q, "b")->TimeToStarShow, back + kHour + kHour / 2);
    EXPECT_EQ(OffersSchedule::Find(q, "once")->TimeToStarShow, kStart + kHour * 3 / 2);
    EXPECT_EQ(OpenAt(q, c, back + kHour * 3 / 2 + 5), std::vector<std::string>({"b"}));

    // A later start keeps the saved queue: a newly configured offer does not join it.
    OffersConfig more = c;
    more._offers.push_back(more._offers.front());
    more._offers.back().uid = "new";
    OffersSchedule::Init(q, more, back + 10);
    EXPECT_EQ(OffersSchedule::Find(q, "new"), nullptr);
}

TEST(OffersScheduleTest, ABoughtOfferKeepsAwayForItsCoolDownAndAOneTimeOfferGoes) {
    engine::ScopedLogCapture log;
    const OffersConfig c = Config();
    OffersQueue q;
    OffersSchedule::Init(q, c, kStart);
    OffersSchedule::Presented(q, "a");
    OffersSchedule::Bought(q, c, "a", kStart + 60);
    EXPECT_TRUE(log->Contains("[!!!] UpdateTime"));
    EXPECT_FALSE(OffersSchedule::Find(q, "a")->IsVisible);
    // Refreshes through the day do not bring it back early.
    for (int64_t t = kStart + 300; t < kStart + 60 + kDay; t += 300) {
        OffersSchedule::UpdateOffersTime(q, c, t);
        const auto open = OpenAt(q, c, t);
        ASSERT_EQ(std::find(open.begin(), open.end(), "a"), open.end()) << "at " << t - kStart;
    }
    OffersSchedule::UpdateOffersTime(q, c, kStart + 60 + kDay);
    const auto open = OpenAt(q, c, kStart + 60 + kDay + 1);
    EXPECT_NE(std::find(open.begin(), open.end(), "a"), open.end()) << "back after a day";

    OffersSchedule::Bought(q, c, "once", kStart + 100);
    EXPECT_EQ(OffersSchedule::Find(q, "once"), nullptr);
    // An entry no longer configured stays saved but is never listed or moved.
    q._data.push_back({false, QfferQueueData::kInvalidTimerId, kStart + 10, kStart, "gone"});
    OffersSchedule::UpdateOffersTime(q, c, kStart + 5 * kDay);
    EXPECT_EQ(OffersSchedule::Find(q, "gone")->TimeToStarShow, kStart);
    const auto later = OpenAt(q, c, kStart + 5);
    EXPECT_EQ(std::find(later.begin(), later.end(), "gone"), later.end());
}

}  // namespace
