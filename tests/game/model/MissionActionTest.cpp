/*
 * Pins down how a goal hub hands a change to its handlers. The hub keeps the handlers and the
 * distinct goal types apart, and Invoke calls every held handler for every registered type,
 * whatever type the handler was added under. The tests register a recorder, raise a change and
 * compare what arrived, including after a removal, a full clear and a removal from inside a
 * handler.
 */
#include "game/model/MissionAction.h"

#include <gtest/gtest.h>

#include <vector>

using namespace zaridid;

namespace {
struct Call {
    GoalType goal;
    ProductType product;
    int id;
    BigInt amount;
};

struct Recorder {
    std::vector<Call> calls;
    GoalHub::Handler Handler() {
        // The handler holds a pointer to this recorder, so the recorder must stay where it is for
        // as long as the hub may call it.
        return [this](GoalType g, ProductType p, int id, const BigInt& a) { calls.push_back({g, p, id, a}); };
    }
    std::vector<GoalType> Goals() const {
        std::vector<GoalType> out;
        for (const Call& c : calls) out.push_back(c.goal);
        return out;
    }
};
}  // namespace

TEST(MissionActionTest, AHubWithoutHandlersIgnoresItsGoalTypes) {
    GoalHub hub;
    Recorder r;
    auto token = hub.AddListener(GoalType::Own, r.Handler());
    // The token alone decides which handler goes and the type alone decides which goal goes.
    // Collect was never registered, so Own remains with nobody to call.
    hub.RemoveListener(GoalType::Collect, token);  // the handler goes, Own stays registered
    ASSERT_EQ(hub.missionType(), std::vector<GoalType>{GoalType::Own});
    hub.Invoke(ProductType::Manufacture, 101, BigInt(1));
    EXPECT_TRUE(r.calls.empty());
}

TEST(MissionActionTest, EachDistinctGoalTypeIsDeliveredOnceInRegistrationOrder) {
    struct Case {
        const char* name;
        std::vector<GoalType> registrations;  // one handler per registration, all the same recorder
        std::vector<GoalType> expected;       // goal types seen by the recorder per Invoke
    };
    const Case cases[] = {
        // Each registration holds the handler once more, and every held handler receives
        // every distinct goal type.
        {"one handler under two goals",
         {GoalType::Own, GoalType::Collect},
         {GoalType::Own, GoalType::Own, GoalType::Collect, GoalType::Collect}},
        {"the same goal twice runs both handlers once per delivery",
         {GoalType::Collect, GoalType::Collect},
         {GoalType::Collect, GoalType::Collect}},
        {"first registration decides the order",
         {GoalType::Spend, GoalType::Own, GoalType::Spend},
         // three handlers × two distinct goals (Spend, then Own)
         {GoalType::Spend, GoalType::Spend, GoalType::Spend, GoalType::Own, GoalType::Own, GoalType::Own}},
    };
    // The calls number handlers times distinct goals, grouped by goal: three registrations with
    // two distinct goals give 3 × 2 = 6.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GoalHub hub;
        Recorder r;
        for (GoalType g : c.registrations) hub.AddListener(g, r.Handler());
        // A negative amount passes through unchanged; judging the sign is left to the listener.
        hub.Invoke(ProductType::StageResource, 2, BigInt(-7));
        EXPECT_EQ(r.Goals(), c.expected);
        for (const Call& call : r.calls) {
            EXPECT_EQ(call.product, ProductType::StageResource);
            EXPECT_EQ(call.id, 2);
            EXPECT_EQ(call.amount, BigInt(-7));
        }
    }
}

TEST(MissionActionTest, RemovingOneOfTwoRegistrationsKeepsTheOtherAndItsGoal) {
    GoalHub hub;
    Recorder r;
    auto first = hub.AddListener(GoalType::Collect, r.Handler());
    hub.AddListener(GoalType::Collect, r.Handler());
    hub.RemoveListener(GoalType::Collect, first);
    EXPECT_EQ(hub.HandlerCount(), 1u);
    hub.Invoke(ProductType::Manufacture, 1, BigInt(3));
    // Collect survives because its second registration still stands, and one handler times one
    // goal gives one call.
    EXPECT_EQ(r.Goals(), std::vector<GoalType>{GoalType::Collect});

    hub.ClearAllListeners();
    hub.Invoke(ProductType::Manufacture, 1, BigInt(3));
    EXPECT_EQ(r.calls.size(), 1u);
    EXPECT_TRUE(hub.missionType().empty());
}

TEST(MissionActionTest, AHandlerMayRemoveItselfWhileTheHubRaises) {
    GoalHub hub;
    int calls = 0;
    // The handler captures the token by reference, because AddListener returns it only after the
    // handler has been built.
    engine::EventToken token = 0;
    token = hub.AddListener(GoalType::Own, [&](GoalType, ProductType, int, const BigInt&) {
        ++calls;
        hub.RemoveListener(GoalType::Own, token);
    });
    hub.AddListener(GoalType::Collect, [](GoalType, ProductType, int, const BigInt&) {});
    hub.Invoke(ProductType::Manufacture, 1, BigInt(1));
    hub.Invoke(ProductType::Manufacture, 1, BigInt(1));
    // The first Invoke has two goals to deliver, Own and Collect. The handler leaves during Own
    // and is skipped for Collect within the same Invoke, so the count is 1 and not 2.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(hub.missionType(), std::vector<GoalType>{GoalType::Collect});
}
