/*
 * Plays a rewarded video at once if the mediation manager has one ready, or opens the waiting
 * window and polls for one from Update. ShowRewarded stores the caller's outcome handler and goes
 * on through ShowAds; both the ready and the waiting path end in ShowVideo, and Finish reports the
 * stored outcome. The manager's events are bound by a request and dropped in OnDestroy.
 */
#include "game/ui/ads/UIAdsLoading.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/rules/ads/AdsMediationManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/startup/Core.h"
#include "game/ui/UICore.h"
#include "game/ui/Widgets.h"
#include "game/ui/popups/PopupText.h"

namespace zaridid {

using engine::Log;

namespace {
float EngineNow() { return float(engine::Time::TimeSinceStart()); }
}  // namespace

UIAdsLoading& UIAdsLoading::Build(engine::GameObject& root) {
    auto popup = Widgets::PopupFrame(root, "AdsLoading", popups::Localized("adsloading_text"), {860, 420});
    Widgets::ProgressBarParts bar = Widgets::ProgressBar(*popup.content, "Bar", false);
    bar.root->rect.SetFixed({0.5f, 0}, {0, 90}, {640, 56});
    auto& w = Widgets::AttachPopup<UIAdsLoading>(popup);
    w.bar_ = bar.fill;
    w.close_ = &popup.close->gameObject();
    w.rng_.Seed(uint64_t(0xAD5u));
    return w;
}

void UIAdsLoading::BindTo(UICore& ui) { ui.adsLoading.Set(this); }

AdsMediationManager* UIAdsLoading::Mediation() const { return Core::Ads(); }

float UIAdsLoading::SinceLastRewardedVideo() const { return EngineNow() - lastRewardedVideoTime; }

void UIAdsLoading::ShowRewarded(AdsPlacement placement, const std::string& item,
                                std::function<void(RewardedOutcome)> done) {
    // Refused before outcome_ is touched, so the running request keeps its own handler.
    if (outcome_ || Active()) {
        if (done) done(RewardedOutcome::Failed);
        return;
    }
    outcome_ = std::move(done);
    ShowAds([this] { Finish(RewardedOutcome::Rewarded); }, placement, item);
}

void UIAdsLoading::Finish(RewardedOutcome outcome) {
    showingVideo_ = false;
    // Taken out and cleared before the call, so a handler that asks for another video finds
    // IsPlaying() false, and a second Finish for the same request reports nothing.
    auto done = std::move(outcome_);
    outcome_ = nullptr;
    if (done) done(outcome);
}

void UIAdsLoading::ShowAds(std::function<void()> callback, AdsPlacement placement, const std::string& objectId) {
    if (Active()) return;
    AdsMediationManager* ads = Mediation();
    // Subscribes once per manager; later requests to the same one add no further handlers.
    if (ads && ads != bound_) {
        bound_ = ads;
        displayedToken_ = ads->onRewardedDisplayed.Add([this] {
            if (Active()) UIBase::Hide();
        });
        // A video that closes without paying ends the request that showed it.
        unpaidToken_ = ads->onRewardedEndedUnpaid.Add([this] {
            if (showingVideo_) Finish(RewardedOutcome::Skipped);
        });
    }
    callback_ = std::move(callback);
    placement_ = placement;
    objectId_ = objectId;
    timeOfPrevRequest_ = EngineNow();
    progressVal = 0;
    complete = false;
    if (close_) close_->SetActive(false);
    if (bar_) bar_->fillAmount = 0;
    // With a video ready the window is never opened.
    if (ads && ads->IsVideoReady(placement)) {
        Log::Debug("[Ads] a video is ready: showing it");
        ShowVideo();
        return;
    }
    if (ads) ads->RequestAd(placement);
    waitTime_ = 0;
    checkPeriod_ = 0;
    UIBase::Show();
}

void UIAdsLoading::ShowVideo() {
    AdsMediationManager* ads = Mediation();
    lastRewardedVideoTime = EngineNow();
    // Set before the manager is called, so an unpaid ending raised during that call already counts
    // as this request's.
    showingVideo_ = true;
    if (ads) ads->ShowRewarded(callback_, placement_, objectId_);
    callback_ = nullptr;
    // Nothing could be shown after all: the request ends here.
    if (!ads || !ads->ShowingRewarded()) Finish(RewardedOutcome::Failed);
}

void UIAdsLoading::Update(float dt) {
    UIBase::Update(dt);
    if (!Active()) return;
    waitTime_ += dt;
    checkPeriod_ += dt;
    if (checkPeriod_ > 0.5f) {
        checkPeriod_ = 0;
        AdsMediationManager* ads = Mediation();
        if (!complete && ads && ads->IsVideoReady(placement_)) {
            complete = true;
            // The base hide, because this class's own Hide is the way a player gives up.
            UIBase::Hide();
            ShowVideo();
            return;
        }
    }
    if (waitTime_ > 3 && close_ && !close_->ActiveSelf()) close_->SetActive(true);
    const float r = rng_.Range(0.1f, 2.0f);
    // Slows the bar as it fills: at 0 the factor is 1, at 0.4 it is 0.4, and from 0.66 on it stays
    // at 0.01, so the bar almost stands still well before its 0.8 limit.
    const float c = std::clamp(1 - 1.5f * progressVal, 0.01f, 1.0f);
    progressVal = std::clamp(progressVal + dt * 0.3f * r * c, 0.0f, complete ? 1.0f : 0.8f);
    if (bar_) bar_->fillAmount = progressVal;
}

void UIAdsLoading::OnClose() { Hide(); }

void UIAdsLoading::Hide() {
    // Read before hiding, since the hide changes what Active() answers.
    const bool waiting = Active() && !complete;
    UIBase::Hide();
    if (!waiting) return;
    if (AnalyticsManager* a = Core::Analytics()) a->SendVideoAdsCancel(objectId_);
    // Dropped without being run: giving up pays nothing.
    callback_ = nullptr;
    Finish(RewardedOutcome::Skipped);
}

void UIAdsLoading::OnDestroy() {
    // The pointer is only compared until it proves to be the registered manager; one that has been
    // replaced is not touched.
    if (bound_ && Core::Ads() == bound_) {
        bound_->onRewardedDisplayed.Remove(displayedToken_);
        bound_->onRewardedEndedUnpaid.Remove(unpaidToken_);
    }
    bound_ = nullptr;
    UIBase::OnDestroy();
}

}  // namespace zaridid
