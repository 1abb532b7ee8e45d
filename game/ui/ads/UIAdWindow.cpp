/*
 * Builds a full-screen advertisement card and runs its countdown. Init hands the ad network a
 * function that leads to Play, which stores the caller's callback; Update then drains the
 * remaining time and Refresh turns it into text and a close button. OnClose ends the run and
 * reports whether the countdown was finished. A stored callback is what marks an advertisement as
 * running, so Update does nothing without one.
 */
#include "game/ui/ads/UIAdWindow.h"

#include <cmath>
#include <utility>

#include "engine/ui/Image.h"
#include "game/startup/Core.h"
#include "game/ui/Palette.h"
#include "game/ui/UICore.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"

namespace zaridid {

using namespace engine;

UIAdWindow& UIAdWindow::Build(GameObject& root) {
    GameObject& win = root.CreateChild("AdWindow");
    win.rect.Stretch();
    auto& bg = win.AddComponent<Image>();
    bg.sprite = "Sprites/UI/loading_background";
    bg.color = Palette::Get("white");

    GameObject& card = win.CreateChild("Card");
    card.rect.Stretch();
    // The backdrop's planet is the picture; the name beats over it.
    Text& title = Widgets::Label(card, "Title", "ZARIDID", 140, "accent_lime");
    title.bold = true;
    title.gameObject().rect.SetFixed({0.5f, 0}, {0, 1240}, {1000, 170});
    Text& tagline = Widgets::Label(card, "Tagline", popups::Localized("ad_card_tagline"), 56);
    tagline.wrap = true;
    tagline.gameObject().rect.SetFixed({0.5f, 0}, {0, 1440}, {860, 220});

    GameObject& badge = Widgets::Panel(win, "Badge");
    badge.rect.SetFixed({0, 0}, {110, 90}, {150, 76});
    Widgets::Label(badge, "Text", popups::Localized("ad_card_badge"), 40).gameObject().rect.Stretch();

    Text& countdown = Widgets::Label(win, "Countdown", "", 58, "text_secondary");
    countdown.gameObject().rect.SetFixed({0.5f, 1}, {0, -200}, {900, 80});

    GameObject& closeObj = win.CreateChild("Close");
    closeObj.rect.SetFixed({1, 0}, {-110, 100}, {Widgets::kMinTouch, Widgets::kMinTouch});
    Skin::Apply(closeObj.AddComponent<Image>(), Skin::CloseButton);
    auto& close = closeObj.AddComponent<Button>();
    close.pressedScale = 0.92f;

    auto& w = win.AddComponent<UIAdWindow>();
    w.instaShow = true;
    // The back key closes it as the close button would (an interstitial only at its end).
    w.HideWithBackButton = true;
    w.countdown_ = &countdown;
    w.close_ = &close.gameObject();
    w.pulse_ = &title.gameObject();
    close.onClick.Add([p = &w] { p->OnClose(); });
    return w;
}

void UIAdWindow::BindTo(UICore& ui) { ui.adWindow.Set(this); }

void UIAdWindow::Init() {
    SimulatedAdNetwork* network = Core::AdNetwork();
    if (!network) return;
    // The network keeps raw pointers to itself and this window, so the window has to outlive its
    // use there. The duration is read at each call, so a changed setting applies from the next
    // advertisement.
    network->present = [this, network](SimulatedAdNetwork::Format format, std::function<void(bool)> closed) {
        Play(format, network->settings.adSeconds, std::move(closed));
    };
}

void UIAdWindow::Play(SimulatedAdNetwork::Format format, float seconds, std::function<void(bool)> closed) {
    // A new advertisement ends one still on screen (as not watched).
    if (closed_) {
        auto old = std::move(closed_);
        // Emptied before the old callback runs: a moved-from std::function has no guaranteed
        // state, and a callback that comes back into this window must not find itself stored.
        closed_ = nullptr;
        old(false);
    }
    format_ = format;
    remaining_ = seconds;
    // No countdown value rounds to -1, so the Refresh below is sure to write the text.
    shownSeconds_ = -1;
    closed_ = std::move(closed);
    UIBase::Show();
    Refresh();
}

void UIAdWindow::Refresh() {
    // Rounded up: 4.2 seconds shows 5 and 0.1 shows 1, so the finished text appears only when
    // nothing remains.
    const int seconds = int(std::ceil(remaining_));
    const bool rewarded = format_ == SimulatedAdNetwork::Format::Rewarded;
    close_->SetActive(rewarded || remaining_ <= 0);
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    if (seconds > 0) {
        countdown_->SetText(rewarded ? popups::FormatFirst(popups::Localized("ad_card_reward_in"), std::to_string(seconds))
                                     : std::to_string(seconds));
    } else {
        countdown_->SetText(rewarded ? popups::Localized("ad_card_reward_ready") : "");
    }
    countdown_->color = Palette::Get(seconds > 0 ? "text_secondary" : "accent_lime");
}

void UIAdWindow::Update(float dt) {
    if (!Active() || !closed_) return;
    remaining_ = std::max(0.0f, remaining_ - dt);
    spin_ += dt;
    // Swings the title's scale between 0.97 and 1.03, about once every 3.1 seconds.
    const float s = 1 + 0.03f * std::sin(spin_ * 2);
    pulse_->rect.scale = Vec2{s, s};
    Refresh();
}

void UIAdWindow::OnClose() {
    if (!Active()) return;
    if (format_ != SimulatedAdNetwork::Format::Rewarded && remaining_ > 0) return;
    // Read before the callback runs, since that may start another advertisement and reset the
    // remaining time.
    const bool watched = remaining_ <= 0;
    auto closed = std::move(closed_);
    closed_ = nullptr;
    // Hidden before the callback, so that a window reopened from inside it stays open.
    UIBase::Hide();
    if (closed) closed(watched);
}

void UIAdWindow::BackAction() { OnClose(); }

}  // namespace zaridid
