// ListScroll.h — scrolling a list as a finger would until an object in it can be tapped.
//
//   if (ScrollIntoView(cellPath + "/Buy", "UI/Game/Main/Stages/Stage1/List")) UI::Click(...);
//
// Each try is a drag that stops before it lifts, so the list does not glide on past the
// object; at most four tries.
#pragma once

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/UIDriver.h"

namespace testing_support {

inline bool ScrollIntoView(const std::string& path, const std::string& listPath, int* scrolls = nullptr) {
    namespace UI = engine::UIDriver;
    engine::GameObject* obj = UI::Find(path);
    engine::GameObject* list = UI::Find(listPath);
    if (!obj || !list || !UI::IsShown(*obj)) return false;
    for (int tries = 0; tries < 4 && !UI::IsReachable(*obj); ++tries) {
        const engine::Vec2 centre = UI::Centre(*list);
        const float dy = std::clamp(UI::Centre(*obj).y - centre.y, -300.0f, 300.0f);
        const engine::Vec2 from{centre.x, centre.y + dy / 2}, to{centre.x, centre.y - dy / 2};
        UI::Drag(from, to, 10, 1.0f / 60, false);
        engine::Input& input = engine::Input::Get();
        for (int i = 0; i < 30; ++i) {
            input.OnPointerMove(to);
            engine::Engine::Get().Frame(1.0f / 60);
        }
        input.OnPointerUp(to);
        engine::Engine::Get().Frame(1.0f / 60);
        if (scrolls) ++*scrolls;
    }
    return UI::IsReachable(*obj);
}

}  // namespace testing_support
