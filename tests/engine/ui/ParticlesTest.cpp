/*
 * Drives particle bursts through whole engine frames and judges them by the draw calls the
 * renderer recorded. One test follows an overfilled burst until it ends and reports that once; the
 * other plays a seeded burst twice and compares the rectangles. Both seed before bursting, so the
 * random choices are repeatable.
 */
#include "engine/ui/Particles.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {
class ParticlesTest : public testing_support::UiTest {};

// Keeps the order of the calls, so comparing two results also compares drawing order.
std::vector<Rect> Drawn(const NullRenderer& r) {
    std::vector<Rect> out;
    for (const auto& c : r.Calls()) out.push_back(c.rect);
    return out;
}
}  // namespace

TEST_F(ParticlesTest, ABurstFliesOutFallsFadesAndEndsOnce) {
    GameObject& obj = Box("Confetti", {490, 910, 100, 100});
    auto& fx = obj.AddComponent<ParticleBurst>();
    fx.settings.lifetime = 0.5f;
    fx.settings.lifetimeJitter = 0.1f;
    fx.settings.gravity = 2000;
    int finished = 0;
    fx.onFinished.Add([&] { ++finished; });
    fx.Seed(7);
    fx.Burst(20);
    fx.Burst(500);  // more than the pool holds: the rest are dropped
    EXPECT_EQ(fx.Alive(), fx.maxParticles);
    Frames(1);
    EXPECT_EQ(renderer_.Calls().size(), size_t(fx.maxParticles));
    for (const auto& c : renderer_.Calls()) EXPECT_EQ(c.kind, DrawCall::Kind::FillRoundedRect) << "no sprite: dots";
    Frames(20);
    float lowest = 0;
    // y grows downwards, so the largest y is the lowest particle. The emitter box spans 910 to
    // 1010.
    for (const Rect& r : Drawn(renderer_)) lowest = std::max(lowest, r.y);
    EXPECT_GT(lowest, 1000) << "gravity pulls them down past the emitter";
    Frames(30);
    EXPECT_EQ(fx.Alive(), 0) << "nothing lives past lifetime + jitter";
    EXPECT_EQ(finished, 1);
    Frames(5);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(renderer_.Calls().empty());
}

TEST_F(ParticlesTest, TheSameSeedGivesTheSameBurst) {
    std::vector<Rect> runs[2];
    for (auto& run : runs) {
        GameObject& obj = Box("Sparks", {490, 910, 100, 100});
        auto& fx = obj.AddComponent<ParticleBurst>();
        fx.settings.sprite = "Sprites/UI/Skin/spark";
        fx.Seed(42);
        fx.Burst(10);
        Frames(10);
        run = Drawn(renderer_);
        for (const auto& c : renderer_.Calls()) EXPECT_EQ(c.text, "Sprites/UI/Skin/spark");
        // Without this the first burst's object would still be in the scene during the second run.
        Engine::Get().Destroy(&obj);
        Frames(1);
    }
    ASSERT_EQ(runs[0].size(), 10u);
    EXPECT_EQ(runs[0], runs[1]);
}
