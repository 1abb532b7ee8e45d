// MissionAction.h — the goal hub that products and planets raise when an amount changes.
//
//   GoalHub& hub = stage.OnProductValueChanged;
//   auto token = hub.AddListener(GoalType::Collect, [](GoalType g, ProductType t, int id, const BigInt& d) {...});
//   hub.Invoke(ProductType::StageResource, 1, BigInt(25));   // once per distinct goal type
//   hub.RemoveListener(GoalType::Collect, token);
//
// Unlike a plain event, every registration carries a goal type, and one Invoke calls the
// combined handler once for each distinct registered goal type (in order of first
// registration), passing that type. A handler registered under Own and Collect therefore
// runs twice per Invoke and filters by the goal type it is given. Handlers are removed by the
// token their registration returned; a handler may remove itself (or others) while it runs.
// The hub is not copyable: copying a product must never copy the missions listening to it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "game/config/GameTypes.h"
#include "game/numbers/BigInt.h"

namespace zaridid {

template <class TGoal, class TProduct, class TId, class TAmount>
class MissionAction {
public:
    using Handler = std::function<void(TGoal, TProduct, TId, const TAmount&)>;

    MissionAction() = default;
    MissionAction(const MissionAction&) = delete;
    MissionAction& operator=(const MissionAction&) = delete;

    engine::EventToken AddListener(TGoal goalType, Handler handler) {
        missionType_.push_back(goalType);
        return action_.Add(std::move(handler));
    }

    // Removes the registration behind `token` and the first registration of `goalType`;
    // either one that is not registered is ignored.
    void RemoveListener(TGoal goalType, engine::EventToken token) {
        action_.Remove(token);
        auto it = std::find(missionType_.begin(), missionType_.end(), goalType);
        if (it != missionType_.end()) missionType_.erase(it);
    }

    void ClearAllListeners() {
        action_.Clear();
        missionType_.clear();
    }

    void Invoke(TProduct productType, TId itemId, const TAmount& amount) {
        if (action_.Empty()) return;
        // Handlers may register or remove goal types while they run, so the distinct types
        // are taken first. Goal types are few; the fixed buffer keeps Invoke allocation-free.
        std::array<TGoal, kInlineGoals> inlineGoals{};
        std::vector<TGoal> moreGoals;
        size_t count = 0;
        for (size_t i = 0; i < missionType_.size(); ++i) {
            TGoal g = missionType_[i];
            if (std::find(missionType_.begin(), missionType_.begin() + i, g) != missionType_.begin() + i) continue;
            if (count < kInlineGoals) {
                inlineGoals[count] = g;
            } else {
                moreGoals.push_back(g);
            }
            ++count;
        }
        for (size_t i = 0; i < count; ++i) {
            TGoal g = i < kInlineGoals ? inlineGoals[i] : moreGoals[i - kInlineGoals];
            action_.Raise(g, productType, itemId, amount);
        }
    }

    // One entry per registration, in registration order.
    const std::vector<TGoal>& missionType() const { return missionType_; }
    size_t HandlerCount() const { return action_.Count(); }

private:
    static constexpr size_t kInlineGoals = 8;

    engine::Event<TGoal, TProduct, TId, const TAmount&> action_;
    std::vector<TGoal> missionType_;
};

// The hub every product and planet carries.
using GoalHub = MissionAction<GoalType, ProductType, int, BigInt>;

}  // namespace zaridid
