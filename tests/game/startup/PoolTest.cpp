/*
 * Checks the object pools kept by Core: creating them, taking instances out, giving them back, and
 * what happens when a pool runs dry or a name is unknown. Each test builds a small "Coin" pool
 * through Core, then looks straight at the pool's instance list and its parallel free flags. The
 * pool is found by name throughout, also on return, so the name of a pooled object is part of the
 * contract.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/startup/Core.h"
#include "game/startup/PoolController.h"
#include "tests/support/EngineFixture.h"

using namespace zaridid;

namespace {
class PoolTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Pools outlive scenes, and an existing pool wins over a new one of the same name, so a
        // "Coin" pool left from another test would decide the sizes seen here.
        Core::ResetRegistry();
        ActiveScene();
    }
    void TearDown() override {
        engine_->Scenes().UnloadAll();
        Core::ResetRegistry();
        EngineTest::TearDown();
    }
    engine::Prefab Coin() {
        return {"Coin", [](engine::GameObject& o) { o.AddComponent<engine::Image>().sprite = "Sprites/coin"; }};
    }
};
}  // namespace

TEST_F(PoolTest, PreSpawnsInactiveInstancesNamedAsTheTemplate) {
    Core::CreatePool(Coin(), 3);
    PoolController* pool = Core::FindPool("Coin");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->gameObject().Name(), "pool___Coin");
    ASSERT_EQ(pool->instanses.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pool->instanses[i]->Name(), "Coin");
        EXPECT_FALSE(pool->instanses[i]->ActiveSelf());
        EXPECT_TRUE(pool->isFree[i]);
    }
}

TEST_F(PoolTest, GetTakesTheHighestFreeIndexAndReturnPutsItBack) {
    Core::CreatePool(Coin(), 3);
    PoolController* pool = Core::FindPool("Coin");
    engine::GameObject& parent = ActiveScene().CreateObject("Panel");
    auto* img = Core::GetFromPool<engine::Image>("Coin");
    ASSERT_NE(img, nullptr);
    // With three free slots, indices 0 to 2, the first take gets 2 and the next gets 1.
    EXPECT_EQ(&img->gameObject(), pool->instanses[2].Get());
    engine::GameObject* second = pool->Get(&parent);
    EXPECT_EQ(second, pool->instanses[1].Get());
    EXPECT_EQ(second->Parent(), &parent);
    EXPECT_TRUE(second->ActiveSelf());
    Core::ReturnToPool(second);
    EXPECT_TRUE(pool->isFree[1]);
    EXPECT_EQ(second->Parent(), &pool->gameObject());
    EXPECT_FALSE(second->ActiveSelf());
}

TEST_F(PoolTest, GrowsByExactlyOneWhenEmptyAndNeverShrinks) {
    Core::CreatePool(Coin(), 2);
    PoolController* pool = Core::FindPool("Coin");
    engine::GameObject* a = Core::GetFromPool("Coin");
    engine::GameObject* b = Core::GetFromPool("Coin");
    // The first two takes empty the pool of 2, so this one must add an instance, making 3.
    engine::GameObject* c = Core::GetFromPool("Coin");
    EXPECT_EQ(pool->objectsNumber, 3);
    EXPECT_EQ(pool->instanses.size(), 3u);
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
    for (auto* o : {a, b, c}) Core::ReturnToPool(o);
    EXPECT_EQ(pool->instanses.size(), 3u);
}

TEST_F(PoolTest, SecondCreateKeepsTheFirstPoolAndItsSize) {
    Core::CreatePool(Coin(), 2);
    Core::CreatePool(Coin(), 7);
    EXPECT_EQ(Core::FindPool("Coin")->objectsNumber, 2);
}

TEST_F(PoolTest, UnknownNamesAndRenamedObjectsAreLoggedAndChangeNothing) {
    Core::CreatePool(Coin(), 1);
    EXPECT_EQ(Core::GetFromPool("Gem"), nullptr);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "there is no pool with the name Gem"));
    engine::GameObject* coin = Core::GetFromPool("Coin");
    coin->SetName("Renamed");
    // The return looks up the pool by the object's current name, so the renamed coin stays active
    // and its slot stays taken.
    Core::ReturnToPool(coin);
    EXPECT_TRUE(log_->Contains(engine::LogLevel::Error, "there is no pool with the name Renamed"));
    EXPECT_FALSE(Core::FindPool("Coin")->isFree[0]);
    EXPECT_TRUE(coin->ActiveSelf());
}

TEST_F(PoolTest, PoolsSurviveSceneLoads) {
    Core::CreatePool(Coin(), 1);
    engine::SceneManager::Register("Other", [](engine::Scene&) {});
    engine_->Scenes().LoadSceneAsync("Other");
    Frames(1);
    ASSERT_NE(Core::FindPool("Coin"), nullptr);
    EXPECT_NE(Core::GetFromPool("Coin"), nullptr);
}
