// Frames that change nothing on screen: the frame loop's drawing (Canvas::DrawIfChanged)
// draws only when the picture would differ, and such a frame allocates nothing.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>

#include "engine/core/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "tests/support/Allocations.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// A small screen drawn as the game's frame loop draws it: a backdrop kept as a static
// layer, a counter, a timer, a button, a list laid out by a group, a closed popup.
class IdleFrameTest : public testing_support::EngineTest {
public:
    // The draw callback notes a frame as drawn only when the canvas says it drew, which is what
    // lets FrameDraws compare the engine's answer with the renderer's own count. The values set
    // here, such as "12.4K" and a fill of 0.5, are also what the cases that set the same value
    // again rely on.
    void SetUp() override {
        EngineTest::SetUp();
        EventSystem::Reset();
        Text::SetDefaultLanguage(TextLanguage::Other);
        engine_->SetRenderer(&renderer_);
        engine_->onDraw.Add([this](Renderer& r) {
            if (Canvas::DrawIfChanged(r, Color::Hex(0x05060F))) engine_->NoteDrawn();
        });
        // The canvas remembers its last picture across tests, so it is cleared before this screen
        // is built.
        Canvas::ForgetLastFrame();
        ui_ = &ActiveScene().CreateObject("UI");
        ui_->AddComponent<Canvas>();
        GameObject& bg = ui_->CreateChild("Background");
        bg.rect.Stretch();
        bg.AddComponent<Image>().sprite = "Sprites/UI/game_background";
        bg.AddComponent<StaticLayer>();
        counter_ = &Label("Counter", {40, 40, 600, 100}, "12.4K");
        timer_ = &Label("Timer", {40, 160, 600, 100}, "3 s");
        GameObject& button = Box(*ui_, "Button", {40, 300, 400, 160});
        buttonImage_ = &button.AddComponent<Image>();
        button.AddComponent<Button>();
        bar_ = &Box(*ui_, "Bar", {40, 500, 600, 40}).AddComponent<Image>();
        bar_->fillAmount = 0.5f;
        GameObject& list = Box(*ui_, "List", {40, 600, 1000, 900});
        auto& column = list.AddComponent<VerticalLayoutGroup>();
        column.spacing = 10;
        column.controlChildWidth = true;
        // Four cells of 150 with gaps of 10 take 630 of the list's 900. A fifth brings it to 790,
        // so the cell added by a case still fits.
        for (int i = 0; i < 4; ++i) {
            GameObject& cell = list.CreateChild("Cell" + std::to_string(i));
            cell.rect.SetSizeDelta({1000, 150});
            cell.AddComponent<Image>().color = Color::Hex(0x203040);
        }
        popup_ = &Box(*ui_, "Popup", {140, 700, 800, 600});
        popup_->AddComponent<Image>().color = Color::Hex(0x405060);
        // The popup starts closed, so one case can open it and another can change its inside
        // without a visible effect.
        popup_->SetActive(false);
        // Lets the new screen be laid out and drawn, so that a test begins with a picture that has
        // settled.
        Frames(3);
    }
    void TearDown() override {
        // The default language outlives a test and one case changes it, so it is put back before
        // the next test runs.
        Text::SetDefaultLanguage(TextLanguage::Other);
        EventSystem::Reset();
        EngineTest::TearDown();
    }
    // With both anchors at the parent's corner the offsets are plain coordinates: {40, 300, 400,
    // 160} becomes the corners 40,300 and 440,460.
    GameObject& Box(GameObject& parent, const std::string& name, Rect r) {
        GameObject& obj = parent.CreateChild(name);
        obj.rect.anchorMin = obj.rect.anchorMax = {0, 0};
        obj.rect.offsetMin = {r.x, r.y};
        obj.rect.offsetMax = {r.x + r.w, r.y + r.h};
        return obj;
    }
    Text& Label(const std::string& name, Rect r, const std::string& text) {
        Text& t = Box(*ui_, name, r).AddComponent<Text>();
        t.SetText(text);
        return t;
    }
    // Whether one frame drew, and the null renderer agrees.
    bool FrameDraws() {
        // The count is of use only while renderer_ is the one the engine draws with.
        const int before = renderer_.FrameCount();
        engine_->Frame(1.0f / 60);
        EXPECT_EQ(engine_->FrameDrawn(), renderer_.FrameCount() != before);
        return engine_->FrameDrawn();
    }

    // For tests that give the engine another renderer: the null renderer's count then stands
    // still, so only the engine's answer is used.
    bool FrameDrawsInto() {
        engine_->Frame(1.0f / 60);
        return engine_->FrameDrawn();
    }

    // Half of 1080 by 1920 in each direction, so a pointer position is half the reference
    // position. The resize case goes to the full size.
    NullRenderer renderer_{540, 960};
    GameObject* ui_ = nullptr;
    Text* counter_ = nullptr;
    Text* timer_ = nullptr;
    Image* buttonImage_ = nullptr;
    Image* bar_ = nullptr;
    GameObject* popup_ = nullptr;
};

// The change gets the fixture itself and reaches straight into its widgets, which is why the
// fixture's members are public.
struct FrameCase {
    const char* what;
    std::function<void(IdleFrameTest&)> change;
    bool draws;
};
// GoogleTest finds this by the type of its argument and prints the case's words in place of raw
// bytes.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.what; }

class IdleFrameCases : public IdleFrameTest, public testing::WithParamInterface<FrameCase> {};

// Three frames are asked about: one before the change, which must be still, one after it, and one
// more that must be still again. The last fails if a change keeps the screen drawing for longer
// than a single frame.
TEST_P(IdleFrameCases, DrawsOnlyWhenThePictureChanges) {
    EXPECT_FALSE(FrameDraws()) << "a settled screen";
    GetParam().change(*this);
    EXPECT_EQ(FrameDraws(), GetParam().draws) << GetParam().what;
    EXPECT_FALSE(FrameDraws()) << "the frame after " << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, IdleFrameCases,
    testing::Values(
        FrameCase{"a counter's value", [](IdleFrameTest& t) { t.counter_->SetText("12.5K"); }, true},
        FrameCase{"a timer's second", [](IdleFrameTest& t) { t.timer_->SetText("2 s"); }, true},
        FrameCase{"a bar filling", [](IdleFrameTest& t) { t.bar_->fillAmount = 0.55f; }, true},
        FrameCase{"a colour", [](IdleFrameTest& t) { t.buttonImage_->color = Color::Hex(0xFF0000); }, true},
        FrameCase{"a popup opened", [](IdleFrameTest& t) { t.popup_->SetActive(true); }, true},
        FrameCase{"a list cell added",
                  [](IdleFrameTest& t) {
                      GameObject& cell = t.ui_->Find("List")->CreateChild("Cell4");
                      cell.rect.SetSizeDelta({1000, 150});
                      cell.AddComponent<Image>();
                  },
                  true},
        FrameCase{"a press on the button",
                  [](IdleFrameTest& t) {
                      // The point lies inside the button, which spans 40 to 440 across and 300 to
                      // 460 down.
                      Input::Get().OnPointerDown({120, 190});  // (240, 380) in reference units at half size
                  },
                  true},
        FrameCase{"the language", [](IdleFrameTest& t) { Text::SetDefaultLanguage(TextLanguage::Japanese); }, true},
        FrameCase{"a resize", [](IdleFrameTest& t) { t.renderer_.SetOutputSize(1080, 1920); }, true},
        FrameCase{"lost textures", [](IdleFrameTest& t) { t.renderer_.SimulateDeviceReset(); }, true},
        FrameCase{"an uncovered window", [](IdleFrameTest& t) { t.renderer_.LosePicture(); }, true},
        FrameCase{"nothing", [](IdleFrameTest&) {}, false},
        FrameCase{"the same text again", [](IdleFrameTest& t) { t.counter_->SetText("12.4K"); }, false},
        FrameCase{"the same fill again", [](IdleFrameTest& t) { t.bar_->fillAmount = 0.5f; }, false},
        FrameCase{"a closed popup's text", [](IdleFrameTest& t) { t.popup_->CreateChild("Title").AddComponent<Text>().SetText("Hi"); }, false},
        FrameCase{"a pointer moving over nothing", [](IdleFrameTest&) { Input::Get().OnPointerMove({500, 20}); }, false}),
    [](const testing::TestParamInfo<FrameCase>& info) {
        // Test names may hold only letters, digits and underscores, so "a counter's value" becomes
        // "a_counter_s_value". Two cases must not come out the same. The cast is needed because
        // isalnum is undefined for negative characters.
        std::string name;
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST_F(IdleFrameTest, AnUnchangedFrameAllocatesNothing) {
    // Extra frames run before the count starts, so that anything allocated once on the way to a
    // steady state is not counted.
    Frames(2);
    testing_support::AllocationCount allocations;
    Frames(30);
    EXPECT_EQ(allocations.Since(), 0u);
    EXPECT_FALSE(engine_->FrameDrawn());
}

// Frames drawn from the kept static layer have the very pixels of frames drawn in full.
TEST_F(IdleFrameTest, AKeptLayerDrawsTheSamePixels) {
    // Both surfaces have the same size, a quarter of the reference in each direction, since their
    // pixels are compared one to one.
    auto kept = SdlRenderer::Offscreen(270, 480);
    auto full = SdlRenderer::Offscreen(270, 480);
    if (!kept || !full) GTEST_SKIP() << "no software renderer";
    engine_->SetRenderer(kept.get());
    Frames(3);
    // The count keeps growing over frames, so its value before the changes is the base. Three
    // changes follow and at least two must use the layer, which leaves room for one frame that
    // does not.
    const auto used = Canvas::Counts().layersUsed;
    for (const char* text : {"1", "22", "333"}) {
        counter_->SetText(text);
        ASSERT_TRUE(FrameDrawsInto());
    }
    EXPECT_GE(Canvas::Counts().layersUsed, used + 2) << "the changing frames start from the kept layer";
    // The second renderer has seen no frame yet and draws the screen as the last change left it,
    // with "333". The clear colour must be the one the draw callback uses.
    Canvas::DrawAll(*full, Color::Hex(0x05060F));
    SDL_Surface* a = kept->Surface();
    SDL_Surface* b = full->Surface();
    // Equal pitches let whole buffers be compared at once, rows and padding together.
    ASSERT_EQ(a->pitch, b->pitch);
    EXPECT_EQ(std::memcmp(a->pixels, b->pixels, size_t(a->pitch) * size_t(a->h)), 0);
    // The offscreen renderer dies at the end of this test while the engine lives on into TearDown,
    // so the engine goes back to the fixture's renderer first.
    engine_->SetRenderer(&renderer_);
}

}  // namespace
