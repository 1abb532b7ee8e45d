/*
 * Computes and moves the show windows of the queue entries, editing the queue in place and taking
 * the current time from the caller. Init lays out an empty queue, UpdateOffersTime gives closed
 * rotatable offers a new window, and Bought moves or erases an entry. Open and SecondsLeft work
 * from the start time plus the configured lifetime, while UpdateOffersTime judges by the stored
 * end, so code that moves a window has to keep both in step.
 */
#include "game/rules/offers/OffersSchedule.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/config/OffersConfig.h"

namespace zaridid::OffersSchedule {

namespace {

const OfferInfo* Offer(const IOffersConfig& config, const std::string& uid) {
    for (const OfferInfo& o : config.Offers())
        if (o.uid == uid) return &o;
    return nullptr;
}

}  // namespace

QfferQueueData* Find(OffersQueue& queue, const std::string& uid) {
    for (QfferQueueData& e : queue._data)
        if (e.Uid == uid) return &e;
    return nullptr;
}

void Init(OffersQueue& queue, const IOffersConfig& config, int64_t nowSec) {
    if (!queue._data.empty()) {
        UpdateOffersTime(queue, config, nowSec);
        return;
    }
    // For lifetimes of 100 and 50 s and a gap of 10 s, a start at 1000 gives the windows 1000 to
    // 1100 and 1110 to 1160.
    int64_t t = nowSec;
    for (const OfferInfo& o : config.Offers()) {
        QfferQueueData e;
        e.Uid = o.uid;
        e.TimeToStarShow = t;
        e.TimeToEndShow = t + o.LifeTimeSec;
        queue._data.push_back(e);
        t += o.LifeTimeSec + config.NextOfferTime();
    }
}

void UpdateOffersTime(OffersQueue& queue, const IOffersConfig& config, int64_t nowSec) {
    // Missing ends are filled in first: a zero end lies before any current time, so the pass below
    // would take a window still open for a closed one and restart it.
    for (QfferQueueData& e : queue._data)
        if (e.TimeToEndShow == 0)
            if (const OfferInfo* o = Offer(config, e.Uid)) e.TimeToEndShow = e.TimeToStarShow + o->LifeTimeSec;
    int64_t t = nowSec;
    for (QfferQueueData& e : queue._data) {
        if (e.TimeToEndShow >= nowSec) continue;
        const OfferInfo* o = Offer(config, e.Uid);
        if (!o || !o->CanBeRotated) continue;
        // The offer has to be presented again in its new window. Two closed offers of 100 s with a
        // gap of 10 s, noticed at 2000, get 2000 to 2100 and 2110 to 2210; windows still open are
        // not taken into account.
        e.IsVisible = false;
        e.TimeToStarShow = t;
        e.TimeToEndShow = t + o->LifeTimeSec;
        t += o->LifeTimeSec + config.NextOfferTime();
    }
}

std::vector<QfferQueueData*> Open(OffersQueue& queue, const IOffersConfig& config, int64_t nowSec,
                                  bool ignoreVisibility) {
    std::vector<QfferQueueData*> open;
    for (QfferQueueData& e : queue._data) {
        const OfferInfo* o = Offer(config, e.Uid);
        // The start second belongs to the window and the end second does not: 1000 to 1100 is open
        // at 1099 and closed at 1100.
        if (!o || nowSec < e.TimeToStarShow || nowSec >= e.TimeToStarShow + o->LifeTimeSec) continue;
        if (!e.IsVisible && !ignoreVisibility) continue;
        open.push_back(&e);
    }
    // Entries with the same start keep their queue order, so the first one, which the popup
    // presents, does not change between calls.
    std::stable_sort(open.begin(), open.end(), [](auto* a, auto* b) { return a->TimeToStarShow < b->TimeToStarShow; });
    return open;
}

int64_t SecondsLeft(const QfferQueueData& entry, const IOffersConfig& config, int64_t nowSec) {
    const OfferInfo* o = Offer(config, entry.Uid);
    if (!o) return 0;
    // A start of 1000 with a lifetime of 100 leaves 70 at 1030 and 0 at 1200. Before the start the
    // wait is counted too, so callers pass open entries.
    return std::max<int64_t>(0, entry.TimeToStarShow + o->LifeTimeSec - nowSec);
}

void Bought(OffersQueue& queue, const IOffersConfig& config, const std::string& uid, int64_t nowSec) {
    const OfferInfo* o = Offer(config, uid);
    if (!o) return;
    if (!o->CanBeRotated) {
        queue._data.erase(std::remove_if(queue._data.begin(), queue._data.end(),
                                         [&](const QfferQueueData& e) { return e.Uid == uid; }),
                          queue._data.end());
        return;
    }
    if (QfferQueueData* e = Find(queue, uid)) {
        // Bought at 5000 with a cool-down of 600 and a lifetime of 100, the offer is next open
        // from 5600 to 5700.
        e->TimeToStarShow = nowSec + config.CooldownAfterBuyTime();
        // The window moves with its start: left at the old end, the next refresh would see it
        // closed and bring the offer straight back, cutting the cool-down short.
        e->TimeToEndShow = e->TimeToStarShow + o->LifeTimeSec;
        engine::Log::Error("[!!!] UpdateTime");
        e->IsVisible = false;
    }
}

void Presented(OffersQueue& queue, const std::string& uid) {
    if (QfferQueueData* e = Find(queue, uid)) e->IsVisible = true;
}

}  // namespace zaridid::OffersSchedule
