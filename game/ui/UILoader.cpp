/*
 * Builds the loading screen and moves its bar on a made-up curve, since nothing here measures real
 * progress. Show starts the value from zero, and Update adds a random step that shrinks as the bar
 * fills. SetComplete sets the value to 1 and lifts the cap in Update, but the bar's rectangle
 * follows only on the next Update. Build creates the widgets in drawing order and hands the fill
 * rectangle to the component.
 */
#include "game/ui/UILoader.h"

#include "game/ui/TranslateByKey.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/Palette.h"

namespace zaridid {

void UILoader::Show() {
    progressVal = 0;
    UIBase::Show();
}

void UILoader::SetComplete() {
    // Both assignments matter: without the flag the next Update would clamp the value of 1 back to
    // 0.8.
    complete = true;
    progressVal = 1;
}

void UILoader::Update(float dt) {
    // The speed factor falls from 1 at an empty bar to its floor of 0.01 at 0.66. With dt 0.1 and
    // r 1, a step is 0.02 at progress 0 but 0.008 at 0.4, where c is 0.4. The floor keeps the bar
    // moving a little instead of running backwards once the line goes below zero.
    float c = std::clamp(progressVal * -1.5f + 1.0f, 0.01f, 1.0f);
    float r = engine::Random::Shared().Range(0.1f, 2.0f);
    progressVal += dt * 0.2f * r * c;
    progressVal = std::clamp(progressVal, 0.0f, complete ? 1.0f : 0.8f);
    if (progress) {
        progress->rect.anchorMax = {progressVal, 1};
        // With no offset the right edge lies exactly on the anchor, so the width is that fraction
        // of the fill area.
        progress->rect.offsetMax.x = 0;
    }
}

UILoader& UILoader::Build(engine::GameObject& root) {
    using namespace engine;
    GameObject& win = root.CreateChild("Loader");
    win.rect.Stretch();

    auto& bg = win.CreateChild("Background").AddComponent<Image>();
    bg.sprite = "Sprites/UI/loading_background";
    bg.color = Palette::Get("white");
    bg.gameObject().rect.Stretch();

    GameObject& emblem = win.CreateChild("Emblem");
    emblem.rect.SetFixed({0.5f, 0}, {0, 1160}, {150, 150});
    emblem.AddComponent<Image>().sprite = "Sprites/UI/logo_emblem";

    // Created before the title and placed 6 units right and down of it, so it shows as a shadow
    // beneath.
    GameObject& shadow = win.CreateChild("TitleShadow");
    shadow.rect.SetFixed({0.5f, 0}, {6, 1326}, {1000, 170});
    auto& shadowText = shadow.AddComponent<Text>();
    shadowText.SetText("ZARIDID");
    shadowText.fontSize = 150;
    shadowText.bold = true;
    shadowText.color = Palette::Get("spore_magenta").WithAlpha(0.55f);

    GameObject& title = win.CreateChild("Title");
    title.rect.SetFixed({0.5f, 0}, {0, 1320}, {1000, 170});
    auto& titleText = title.AddComponent<Text>();
    titleText.SetText("ZARIDID");
    titleText.fontSize = 150;
    titleText.bold = true;
    titleText.color = Palette::Get("accent_lime");

    GameObject& track = win.CreateChild("ProgressTrack");
    track.rect.SetFixed({0.5f, 0}, {0, 1560}, {720, 56});
    track.AddComponent<Image>().sprite = "Sprites/UI/progress_track";

    GameObject& fillArea = track.CreateChild("FillArea");
    fillArea.rect.Stretch(6, 6, 6, 6);
    // The bar's rectangle grows with the progress and clips a fill drawn at full width,
    // so the sprite is rasterised once rather than at every width it passes through.
    GameObject& fill = fillArea.CreateChild("Progress");
    fill.rect.anchorMin = {0, 0};
    fill.rect.anchorMax = {0, 1};
    fill.AddComponent<RectMask>();
    GameObject& fillImage = fill.CreateChild("Fill");
    fillImage.rect.anchorMin = {0, 0};
    fillImage.rect.anchorMax = {0, 1};
    // 708 is the track's 720 less the 6 unit inset on both sides. At progress 0.5 the mask is 354
    // wide and shows the left half of this image.
    fillImage.rect.offsetMax = {708, 0};
    fillImage.AddComponent<Image>().sprite = "Sprites/UI/progress_fill";

    GameObject& caption = win.CreateChild("Caption");
    caption.rect.SetFixed({0.5f, 0}, {0, 1650}, {900, 70});
    auto& captionText = caption.AddComponent<Text>();
    captionText.SetText("Loading");
    captionText.fontSize = 44;
    captionText.color = Palette::Get("text_secondary");
    caption.AddComponent<TranslateByKey>().key = "loading";

    auto& loader = win.AddComponent<UILoader>();
    // A plain pointer, so the fill must live as long as the loader updates; it does as a
    // descendant of the same window.
    loader.progress = &fill;
    loader.HideWithBackButton = false;
    return loader;
}

}  // namespace zaridid
