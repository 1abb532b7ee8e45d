// WeightedRandomization.h — picks one item of a list by its weight (IWeighted).
//
//   const SlotSetWeightedItem* s = WeightedRandomization::Choose(items, player.Context().random);
//   T* rare = WeightedRandomization::ChooseReverse(items, rng);                   // heavy items rare
//
// Works on any list of T that implements IWeighted, held as values or as pointers
// (raw, shared_ptr, unique_ptr). Gives nothing for an empty list and the first item when
// every weight is 0; an item of weight 0 is never chosen otherwise. ChooseReverse leaves
// max − weight in each item's ReverseWeight. Keeps no state between calls.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Random.h"
#include "game/config/IWeighted.h"

namespace zaridid {

class WeightedRandomization {
public:
    template <class T>
    static auto Choose(std::vector<T>& list, engine::Random& rng) {
        return Pick(list, rng, [](const IWeighted& w) { return int64_t(w.GetWeight()); });
    }

    template <class T>
    static auto ChooseReverse(std::vector<T>& list, engine::Random& rng) {
        int maxWeight = 0;
        for (T& item : list) maxWeight = std::max(maxWeight, Weighted(item).GetWeight());
        for (T& item : list) Weighted(item).SetReverseWeight(maxWeight - Weighted(item).GetWeight());
        return Pick(list, rng, [](const IWeighted& w) { return int64_t(w.GetReverseWeight()); });
    }

private:
    template <class T>
    static T& Deref(T& item) requires std::is_base_of_v<IWeighted, T> { return item; }
    template <class P>
    static auto& Deref(P& ptr) requires(!std::is_base_of_v<IWeighted, P>) { return *ptr; }
    template <class T>
    static IWeighted& Weighted(T& item) { return Deref(item); }

    // A pointer to the chosen element (the element itself for a list of pointers).
    template <class T>
    static auto Result(T& item) {
        if constexpr (std::is_base_of_v<IWeighted, T>) return &item;
        else return &*item;
    }

    template <class T, class WeightOf>
    static auto Pick(std::vector<T>& list, engine::Random& rng, WeightOf weightOf) -> decltype(Result(list[0])) {
        if (list.empty()) return nullptr;
        // Summed in 64 bits: many large weights must not wrap into a negative total.
        int64_t total = 0;
        for (T& item : list) total += weightOf(Weighted(item));
        const int64_t r = RandomBelow(rng, total);
        int64_t sum = 0;
        for (T& item : list) {
            const int64_t w = weightOf(Weighted(item));
            if (sum + w > r) return Result(item);
            sum += w;
        }
        return Result(list.front());
    }

    // A uniform integer in [0, total); 0 when total is 0.
    static int64_t RandomBelow(engine::Random& rng, int64_t total) {
        if (total <= 0) return 0;
        if (total <= INT32_MAX) return rng.Range(0, int(total));
        const uint64_t wide = (uint64_t(rng.NextU32()) << 32) | rng.NextU32();
        return int64_t(wide % uint64_t(total));
    }
};

}  // namespace zaridid
