// Event.h — a multicast delegate with handlers added and removed by token.
//
//   Event<int> changed;
//   auto token = changed.Add([](int v) { ... });
//   changed.Raise(5);
//   changed.Remove(token);          // also allowed from inside a handler while raised
//
// Handlers added while the event is being raised are first called on the next raise.
// Raising with no handler does nothing. Not thread-safe: the game runs on one thread.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

namespace engine {

using EventToken = uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler h) {
        EventToken token = ++lastToken_;
        slots_.push_back({token, std::move(h), true});
        return token;
    }

    // Removing an unknown or already removed token is harmless.
    void Remove(EventToken token) {
        for (auto& s : slots_) {
            if (s.token == token && s.alive) {
                s.alive = false;
                ++dead_;
                break;
            }
        }
        Compact();
    }

    void Clear() {
        for (auto& s : slots_) s.alive = false;
        dead_ = slots_.size();
        Compact();
    }

    void Raise(Args... args) {
        ++raising_;
        // The deque keeps elements in place while handlers append, so the index walk is safe.
        size_t n = slots_.size();
        for (size_t i = 0; i < n; ++i) {
            if (slots_[i].alive) slots_[i].fn(args...);
        }
        --raising_;
        Compact();
    }

    size_t Count() const { return slots_.size() - dead_; }
    bool Empty() const { return Count() == 0; }

private:
    struct Slot {
        EventToken token;
        Handler fn;
        bool alive;
    };

    void Compact() {
        if (raising_ > 0 || dead_ == 0) return;
        std::deque<Slot> kept;
        for (auto& s : slots_)
            if (s.alive) kept.push_back(std::move(s));
        slots_.swap(kept);
        dead_ = 0;
    }

    std::deque<Slot> slots_;
    EventToken lastToken_ = 0;
    int raising_ = 0;
    size_t dead_ = 0;
};

}  // namespace engine
