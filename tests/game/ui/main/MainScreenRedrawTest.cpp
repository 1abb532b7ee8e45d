// The running main screen drawn by the offscreen software renderer, which redraws only where
// a frame's calls changed: after every frame, the same frame drawn whole by a second
// renderer must give the very same bytes, while the list scrolls, counters tick and a
// popup opens over it. Sprites drawn stretched or tinted are drawn directly every frame
// here: kept at their drawn size from a piece's second frame on, they differ from the
// direct copy by a level or two, and the two renderers see a piece a different number of
// times.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIDriver.h"
#include "game/ui/UICore.h"
#include "game/ui/popups/UINotEnoughMoney.h"
#include "tests/support/GameFixture.h"

using namespace zaridid;
namespace UI = engine::UIDriver;

namespace {

class MainScreenRedrawTest : public testing_support::GameTest {
protected:
    static testing::AssertionResult SameBytes(SDL_Surface* expected, SDL_Surface* actual) {
        for (int y = 0; y < expected->h; ++y) {
            auto* e = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(expected->pixels) + y * expected->pitch);
            auto* a = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(actual->pixels) + y * actual->pitch);
            for (int x = 0; x < expected->w; ++x)
                if (e[x] != a[x])
                    return testing::AssertionFailure() << "at " << x << "," << y << ": " << std::hex << a[x]
                                                       << " instead of " << e[x];
        }
        return testing::AssertionSuccess();
    }
    // A frame of play on the partly redrawing renderer, then the same instant drawn whole.
    // What a tap or a show starts may take a second frame at that instant to settle.
    void Check(const std::string& what) {
        Frame(1.0f / 60);
        Frame(0);
        engine_->SetRenderer(whole_.get());
        Frame(0);
        engine_->SetRenderer(sdl_.get());
        EXPECT_TRUE(SameBytes(whole_->Surface(), sdl_->Surface())) << what;
    }
    std::unique_ptr<engine::SdlRenderer> whole_;
};

TEST_F(MainScreenRedrawTest, PartlyRedrawnFramesHoldTheBytesOfWholeOnes) {
    ASSERT_NE(DrawIntoPixels(540, 960), nullptr);
    whole_ = engine::SdlRenderer::Offscreen(540, 960);
    ASSERT_NE(whole_, nullptr);
    whole_->SetSoftwareDrawing({.ownBlits = true, .partialRedraw = false});
    for (engine::SdlRenderer* r : {sdl_.get(), whole_.get()}) r->SetStretchCacheLimits({.maxTextures = 0, .maxBytes = 0});
    StartGame();
    if (HasFatalFailure() || IsSkipped()) return;
    PastTheFirstOffer();
    UI::Click("UI/Game/Main/Stages/Stage1/List/Content/Cell_1/Produce");
    for (int i = 0; i < 6; ++i) Check("producing, frame " + std::to_string(i));

    engine::GameObject* list = UI::Find("UI/Game/Main/Stages/Stage1/List");
    ASSERT_NE(list, nullptr);
    auto* scroll = list->GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    for (int i = 1; i <= 8; ++i) {
        scroll->StopMovement();
        scroll->SetNormalizedPosition({0, 0.07f * float(i)});
        Check("the list scrolled, frame " + std::to_string(i));
    }
    long redrawn = 0;
    for (const auto& area : sdl_->Redrawn()) redrawn += area.Area();
    EXPECT_GT(redrawn, 0);
    EXPECT_LT(redrawn, 540L * 960L) << "a scrolling list redraws less than the screen";

    UINotEnoughMoney* popup = Core::UI()->notEnoughHardMoney.Get();
    ASSERT_NE(popup, nullptr);
    popup->Show();
    for (int i = 0; i < 24; ++i) Check("a popup opening, frame " + std::to_string(i));
}

}  // namespace
