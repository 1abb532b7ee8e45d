// UiFixture.h — a fresh engine with a 1080 x 1920 null renderer and an empty UI canvas.
//
// At that output size one reference unit is one pixel, so expectations read in the units
// the widgets are built in. Taps and drags go through Input and a real frame.
#pragma once

#include "engine/render/null/NullRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIDriver.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::EventSystem::Reset();
        engine_->SetRenderer(&renderer_);
        engine_->onDraw.Add([](engine::Renderer& r) { engine::Canvas::DrawAll(r, {}); });
        ui_ = &ActiveScene().CreateObject("UI");
        ui_->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::EventSystem::Reset();
        EngineTest::TearDown();
    }
    // A child of the canvas at a fixed place: top-left corner and size in reference units.
    engine::GameObject& Box(engine::GameObject& parent, const char* name, engine::Rect r) {
        engine::GameObject& obj = parent.CreateChild(name);
        obj.rect.anchorMin = obj.rect.anchorMax = {0, 0};
        obj.rect.offsetMin = {r.x, r.y};
        obj.rect.offsetMax = {r.x + r.w, r.y + r.h};
        return obj;
    }
    engine::GameObject& Box(const char* name, engine::Rect r) { return Box(*ui_, name, r); }

    engine::NullRenderer renderer_{1080, 1920};
    engine::GameObject* ui_ = nullptr;
};

}  // namespace testing_support
