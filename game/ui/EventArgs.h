// EventArgs.h — argument holders carried by the game's events (money changes, UI events).
//
//   EventArgsGeneric<MoneyData> args(data);  args.Object1.currentValue ...
//   args.Initialize(other);                  // refill the same holder
#pragma once

#include <utility>

namespace zaridid {

struct EventArgs {};

template <class T1>
struct EventArgsGeneric : EventArgs {
    T1 Object1{};
    EventArgsGeneric() = default;
    explicit EventArgsGeneric(T1 o1) { Initialize(std::move(o1)); }
    void Initialize(T1 o1) { Object1 = std::move(o1); }
};

template <class T1, class T2>
struct EventArgsGeneric2 : EventArgs {
    T1 Object1{};
    T2 Object2{};
    EventArgsGeneric2(T1 o1, T2 o2) { Initialize(std::move(o1), std::move(o2)); }
    void Initialize(T1 o1, T2 o2) {
        Object1 = std::move(o1);
        Object2 = std::move(o2);
    }
};

}  // namespace zaridid
