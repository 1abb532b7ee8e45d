// UIDispatcher.h — UI cells tell the offer logic what happened without holding it.
//
//   dispatcher.Register(UIEvent::UIBuyOffer, this, [](auto* sender, auto& e) { ... });
//   dispatcher.RaiseEvent(UIEvent::UIBuyOffer, {std::any(offer)});
//   dispatcher.UnRegister(UIEvent::UIBuyOffer, this);
//
// A handler is identified by the key it was registered with (its owner): registering
// the same key twice calls it twice, and UnRegister removes every entry of that key.
// Raising calls the most recently registered handler first, every handler with the same
// argument array; handlers registered during a raise are first called by the next raise,
// and handlers unregistered during a raise are not called by it any more (their owner may
// be on its way out). An empty handler is dropped when a raise reaches it. Raising
// allocates nothing beyond the argument holder.
#pragma once

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "game/events/EventArgs.h"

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
        _dicEvents[e].push_back({key, std::move(handler), true});
    }

    void UnRegister(TEvent e, const void* key) override {
        auto it = _dicEvents.find(e);
        if (it == _dicEvents.end()) return;
        for (auto& entry : it->second)
            if (entry.alive && entry.key == key) entry.alive = false;
        Compact();
    }

    void RaiseEvent(TEvent e, EventArgsArray args) override {
        auto it = _dicEvents.find(e);
        if (it == _dicEvents.end()) return;
        EventArgsGeneric<EventArgsArray> eventArgs(std::move(args));
        // A deque keeps its elements in place while handlers append, and removal only
        // marks entries until the outermost raise is over, so the index walk stays valid.
        auto& list = it->second;
        ++raising_;
        for (size_t i = list.size(); i-- > 0;) {
            Entry& entry = list[i];
            if (!entry.alive) continue;
            if (!entry.handler) {
                entry.alive = false;
                continue;
            }
            entry.handler(this, eventArgs);
        }
        --raising_;
        Compact();
    }

    // Live entries of an event (an entry per registration).
    size_t HandlerCount(TEvent e) const {
        auto it = _dicEvents.find(e);
        if (it == _dicEvents.end()) return 0;
        size_t n = 0;
        for (const auto& entry : it->second) n += entry.alive ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        const void* key;
        Handler handler;
        bool alive;
    };

    void Compact() {
        if (raising_ > 0) return;
        // Lists are kept once created, even when empty.
        for (auto& [event, list] : _dicEvents) {
            bool any = false;
            for (const auto& entry : list) any |= !entry.alive;
            if (!any) continue;
            std::deque<Entry> kept;
            for (auto& entry : list)
                if (entry.alive) kept.push_back(std::move(entry));
            list.swap(kept);
        }
    }

    std::map<TEvent, std::deque<Entry>> _dicEvents;
    int raising_ = 0;
};

class UIDispatcher : public BaseDispatcher<UIEvent> {};

}  // namespace zaridid
