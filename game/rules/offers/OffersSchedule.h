// OffersSchedule.h — when each timed offer shows: the saved queue scheduled back to back on a
// first start, rescheduled as windows close, and moved when an offer is bought.
//
//   OffersSchedule::Init(player.OffersQueue, config, nowSec);          // after the save is read
//   OffersSchedule::UpdateOffersTime(player.OffersQueue, config, nowSec);   // at start and every 300 s
//   for (const QfferQueueData* e : OffersSchedule::Open(queue, config, nowSec, false)) ...
//   OffersSchedule::Bought(queue, config, "offer_chest_1", nowSec);
//
// Times are Unix seconds. A window is open from TimeToStarShow for the offer's LifeTimeSec. A
// rotatable offer whose window closed is scheduled again from the moment that is noticed, each
// one after the other with NextOfferTime between; a one-time offer stays past. Buying a
// rotatable offer hides it until now + CooldownAfterBuyTime; buying a one-time offer removes it.
// An entry whose uid the configuration no longer has is kept but never listed or moved.
// Saving is the caller's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/model/PlayerRecords.h"

namespace zaridid {

class IOffersConfig;
struct OfferInfo;

namespace OffersSchedule {

// Every configured offer back to back from now, when the queue is empty; otherwise the
// queue's own times are brought up to date (offers configured later do not join it).
void Init(OffersQueue& queue, const IOffersConfig& config, int64_t nowSec);
void UpdateOffersTime(OffersQueue& queue, const IOffersConfig& config, int64_t nowSec);
// The entries whose window is open at now, by start time; hidden ones only when asked.
std::vector<QfferQueueData*> Open(OffersQueue& queue, const IOffersConfig& config, int64_t nowSec,
                                  bool ignoreVisibility);
// Seconds left of an open entry's window (0 when closed or unknown).
int64_t SecondsLeft(const QfferQueueData& entry, const IOffersConfig& config, int64_t nowSec);
// The offer's product was granted.
void Bought(OffersQueue& queue, const IOffersConfig& config, const std::string& uid, int64_t nowSec);
// The event popup presented an offer: it may show in the store from now on.
void Presented(OffersQueue& queue, const std::string& uid);
QfferQueueData* Find(OffersQueue& queue, const std::string& uid);

}  // namespace OffersSchedule
}  // namespace zaridid
