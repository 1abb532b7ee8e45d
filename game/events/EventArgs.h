// EventArgs.h — argument holders carried by the game's events (money changes, UI events).
//
//   EventArgsGeneric<MoneyData> args(data);      args.Object1.currentValue ...
//   EventArgsGeneric<int, std::string> two(1, "a");  two.Object2 ...
//   args.Initialize(other);                      // refill the same holder
//
// One to four values, Object1..Object4; the constructor passes them to Initialize.
#pragma once

#include <utility>

namespace zaridid {

struct EventArgs {};

template <class T1, class T2 = void, class T3 = void, class T4 = void>
struct EventArgsGeneric : EventArgs {
    T1 Object1{};
    T2 Object2{};
    T3 Object3{};
    T4 Object4{};
    EventArgsGeneric() = default;
    EventArgsGeneric(T1 o1, T2 o2, T3 o3, T4 o4) { Initialize(std::move(o1), std::move(o2), std::move(o3), std::move(o4)); }
    void Initialize(T1 o1, T2 o2, T3 o3, T4 o4) {
        Object1 = std::move(o1);
        Object2 = std::move(o2);
        Object3 = std::move(o3);
        Object4 = std::move(o4);
    }
};

template <class T1, class T2, class T3>
struct EventArgsGeneric<T1, T2, T3, void> : EventArgs {
    T1 Object1{};
    T2 Object2{};
    T3 Object3{};
    EventArgsGeneric() = default;
    EventArgsGeneric(T1 o1, T2 o2, T3 o3) { Initialize(std::move(o1), std::move(o2), std::move(o3)); }
    void Initialize(T1 o1, T2 o2, T3 o3) {
        Object1 = std::move(o1);
        Object2 = std::move(o2);
        Object3 = std::move(o3);
    }
};

template <class T1, class T2>
struct EventArgsGeneric<T1, T2, void, void> : EventArgs {
    T1 Object1{};
    T2 Object2{};
    EventArgsGeneric() = default;
    EventArgsGeneric(T1 o1, T2 o2) { Initialize(std::move(o1), std::move(o2)); }
    void Initialize(T1 o1, T2 o2) {
        Object1 = std::move(o1);
        Object2 = std::move(o2);
    }
};

template <class T1>
struct EventArgsGeneric<T1, void, void, void> : EventArgs {
    T1 Object1{};
    EventArgsGeneric() = default;
    explicit EventArgsGeneric(T1 o1) { Initialize(std::move(o1)); }
    void Initialize(T1 o1) { Object1 = std::move(o1); }
};

// The two-value holder under its older name.
template <class T1, class T2>
using EventArgsGeneric2 = EventArgsGeneric<T1, T2>;

}  // namespace zaridid
