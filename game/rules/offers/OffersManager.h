// OffersManager.h — timed offers; listens to the UI for bought and shown offers.
#pragma once

#include "game/events/UIDispatcher.h"

namespace zaridid {

class IOffersManager {
public:
    virtual ~IOffersManager() = default;
};

class OffersManager : public IOffersManager {
public:
    explicit OffersManager(IEventReceiver<UIEvent>& receiver) : receiver_(receiver) {
        receiver_.Register(UIEvent::UIBuyOffer, this, [this](void*, const auto&) { ++bought_; });
        receiver_.Register(UIEvent::OfferPopupShowed, this, [this](void*, const auto&) { ++shown_; });
    }
    int Bought() const { return bought_; }
    int Shown() const { return shown_; }

private:
    IEventReceiver<UIEvent>& receiver_;
    int bought_ = 0, shown_ = 0;
};

}  // namespace zaridid
