/*
 * Gives the generic reader the JSON member names of a weighted reward and of the three lists that
 * hold such rewards.
 */
#include "game/config/InstertialRewards.h"

#include "game/config/JsonRead.h"

namespace zaridid {

const FieldTable<InstertialReward>& InstertialReward::JsonFields() {
    // The base fields come first in the combined table, so a Reward member would win over an own
    // member of the same name.
    static const FieldTable<InstertialReward> t{
        Reward::JsonFields(),
        {{"weight", &InstertialReward::weight}, {"ReverseWeight", &InstertialReward::ReverseWeight}}};
    return t;
}

const FieldTable<InstertialRewards>& InstertialRewards::JsonFields() {
    static const FieldTable<InstertialRewards> t{{"rewardsX2Unactive", &InstertialRewards::rewardsX2Unactive},
                                                 {"rewardsX2Active", &InstertialRewards::rewardsX2Active},
                                                 {"rewardsForChoose", &InstertialRewards::rewardsForChoose}};
    return t;
}

}  // namespace zaridid
