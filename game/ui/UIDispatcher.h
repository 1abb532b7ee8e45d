// UIDispatcher.h — UI cells tell the offer logic what happened without holding it.
//
//   dispatcher.Register(UIEvent::UIBuyOffer, this, [](auto* sender, auto& e) { ... });
//   dispatcher.RaiseEvent(UIEvent::UIBuyOffer, {std::any(offer)});
//   dispatcher.UnRegister(UIEvent::UIBuyOffer, this);
//
// A handler is identified by the key it was registered with (its owner): registering
// the same key twice calls it twice, and UnRegister removes every entry of that key.
// Raising calls the most recently registered handler first; handlers registered during
// a raise are first called by the next raise.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <vector>

#include "game/ui/EventArgs.h"

namespace zaridid {

enum class UIEvent { UIBuyOffer = 0, OfferPopupShowed = 1 };

using EventArgsArray = std::vector<std::any>;

template <class TEvent>
class IEventReceiver {
public:
    using Handler = std::function<void(void* sender, const EventArgsGeneric<EventArgsArray>& args)>;
    virtual ~IEventReceiver() = default;
    virtual void Register(TEvent e, const void* key, Handler handler) = 0;
    virtual void UnRegister(TEvent e, const void* key) = 0;
};

template <class TEvent>
class IEventBroadcaster {
public:
    virtual ~IEventBroadcaster() = default;
    virtual void RaiseEvent(TEvent e, EventArgsArray args) = 0;
};

template <class TEvent>
class BaseDispatcher : public IEventReceiver<TEvent>, public IEventBroadcaster<TEvent> {
public:
    using Handler = typename IEventReceiver<TEvent>::Handler;

    void Register(TEvent e, const void* key, Handler handler) override {
        _dicEvents[e].push_back({key, std::move(handler)});
    }

    void UnRegister(TEvent e, const void* key) override {
        auto it = _dicEvents.find(e);
        if (it == _dicEvents.end()) return;
        auto& list = it->second;
        std::erase_if(list, [key](const Entry& entry) { return entry.key == key; });
    }

    void RaiseEvent(TEvent e, EventArgsArray args) override {
        auto it = _dicEvents.find(e);
        if (it == _dicEvents.end()) return;
        // A copy: handlers may register or unregister while we walk.
        std::vector<Entry> snapshot = it->second;
        EventArgsGeneric<EventArgsArray> eventArgs(std::move(args));
        bool sawEmpty = false;
        for (auto entry = snapshot.rbegin(); entry != snapshot.rend(); ++entry) {
            if (!entry->handler) {
                sawEmpty = true;
                continue;
            }
            entry->handler(this, eventArgs);
        }
        if (sawEmpty) {
            auto& list = _dicEvents[e];
            std::erase_if(list, [](const Entry& entry) { return !entry.handler; });
        }
    }

    size_t HandlerCount(TEvent e) const {
        auto it = _dicEvents.find(e);
        return it == _dicEvents.end() ? 0 : it->second.size();
    }

private:
    struct Entry {
        const void* key;
        Handler handler;
    };
    std::map<TEvent, std::vector<Entry>> _dicEvents;
};

class UIDispatcher : public BaseDispatcher<UIEvent> {};

}  // namespace zaridid
