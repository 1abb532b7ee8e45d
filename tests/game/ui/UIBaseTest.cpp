/*
 * Follows a window through its life: prepared and hidden when its component wakes, then shown,
 * faded by clips, hidden and closed by the back action. State and events change at once inside
 * Show and Hide, while alpha, scale and deactivation may follow over later frames. The tests
 * therefore check right after a call and again after Frames(). Windows hang under the fixture's
 * canvas, and those made by the Window helper log their events to one shared string.
 */
#include "game/ui/UIBase.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

using namespace zaridid;
using engine::GameObject;

namespace {

// Counts calls rather than changes of state, and does so before the base class runs, so a call
// that the base ignores would be counted too.
class CountingWindow : public UIBase {
public:
    int shows = 0, hides = 0;
    void Show() override {
        ++shows;
        UIBase::Show();
    }
    void Hide() override {
        ++hides;
        UIBase::Hide();
    }
};

class UIBaseTest : public testing_support::UiTest {
protected:
    // The object is active, so the component is prepared inside AddComponent. The handlers are
    // attached after that, which keeps the preparing hide out of events_.
    template <class T = UIBase>
    T& Window(const char* name, bool animated = false) {
        GameObject& obj = ui_->CreateChild(name);
        // Gives the window something a tap can hit; without it the HitAt check during a fade-out
        // would prove nothing.
        obj.AddComponent<engine::Image>();
        T& w = obj.AddComponent<T>();
        w.instaShow = !animated;
        w.animType = UIBase::AnimationType::Popup;
        // The name is captured as a bare pointer, so it has to outlive the window; string literals
        // do.
        w.onShow.Add([this, name] { events_ += std::string("show ") + name + ";"; });
        w.onHide.Add([this, name] { events_ += std::string("hide ") + name + ";"; });
        return w;
    }
    std::string events_;
};

}  // namespace

TEST_F(UIBaseTest, AWindowStartsHiddenAndShowsAndHidesOnce) {
    GameObject& obj = ui_->CreateChild("Settings");
    // Deliberately not a full-size rect, so that the zero offsets checked below can only come from
    // the preparation.
    obj.rect.SetFixed({0.5f, 0.5f}, {0, 0}, {400, 400});
    auto& w = obj.AddComponent<UIBase>();
    EXPECT_TRUE(w.inited());
    EXPECT_FALSE(w.Active());
    EXPECT_FALSE(obj.ActiveSelf());
    EXPECT_EQ(obj.rect.offsetMin, (engine::Vec2{0, 0})) << "prepared windows fill their parent";
    EXPECT_EQ(obj.rect.offsetMax, (engine::Vec2{0, 0}));
    int shows = 0, hides = 0;
    w.onShow.Add([&] { ++shows; });
    w.onHide.Add([&] { ++hides; });
    w.Show();
    w.Show();
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(w.Active());
    EXPECT_TRUE(obj.ActiveSelf());
    EXPECT_FLOAT_EQ(w.cnvGroup()->alpha, 1);
    w.Hide();
    w.Hide();
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(obj.ActiveSelf());
    EXPECT_FLOAT_EQ(w.cnvGroup()->alpha, 0) << "the disable hook leaves the window transparent";
}

TEST_F(UIBaseTest, TheFirstShowOfAnUnpreparedWindowPreparesItFirst) {
    GameObject& obj = ui_->CreateChild("Late");
    obj.SetActive(false);  // its component does not wake up while the object is inactive
    auto& w = obj.AddComponent<CountingWindow>();
    std::string order;
    w.onShow.Add([&] { order += "show;"; });
    w.onHide.Add([&] { order += "hide;"; });
    EXPECT_FALSE(w.inited());
    // SetActive calls Show, which finds the window unprepared and prepares it by hiding, then
    // shows it. That gives one hide followed by one show.
    w.SetActive(true);
    EXPECT_EQ(order, "hide;show;");
    EXPECT_TRUE(w.Active());
    EXPECT_EQ(w.shows, 1) << "SetActive goes through the virtual Show";
    EXPECT_EQ(w.hides, 1) << "and preparing hides through the virtual Hide";
    w.SetActive(false);
    EXPECT_EQ(w.hides, 2);
}

TEST_F(UIBaseTest, AnAnimatedWindowFadesInWithTheShowClip) {
    auto& w = Window("Popup", true);
    // The animator is made on demand by the first animated Show, not when the window is prepared.
    EXPECT_EQ(w.anim(), nullptr);
    w.Show();
    ASSERT_NE(w.anim(), nullptr) << "an animator with the standard clips was made for it";
    EXPECT_EQ(w.anim()->CurrentClip(), "PopupShow");
    EXPECT_FLOAT_EQ(w.cnvGroup()->alpha, 0);
    EXPECT_TRUE(w.Animating());
    EXPECT_EQ(events_, "show Popup;") << "onShow comes at once, not at the end of the clip";
    Frames(30);
    EXPECT_FALSE(w.Animating());
    EXPECT_FLOAT_EQ(w.cnvGroup()->alpha, 1);
    EXPECT_EQ(w.gameObject().rect.scale, (engine::Vec2{1, 1}));

    // Simple windows fade without growing.
    auto& page = Window("Page", true);
    // The clip is chosen when the window is shown, so the type can still be changed after the
    // helper has set Popup.
    page.animType = UIBase::AnimationType::Simple;
    page.Show();
    EXPECT_EQ(page.anim()->CurrentClip(), "SimpleShow");
}

TEST_F(UIBaseTest, AHideClipLetsGoAtOnceAndDeactivatesAtItsEnd) {
    auto& w = Window("Reward", true);
    w.animateHide = true;
    w.Show();
    Frames(30);
    events_.clear();
    w.Hide();
    EXPECT_FALSE(w.Active()) << "hidden for everyone at once";
    EXPECT_EQ(events_, "hide Reward;");
    EXPECT_TRUE(w.gameObject().ActiveSelf()) << "still fading out";
    EXPECT_FALSE(w.cnvGroup()->blocksRaycasts);
    EXPECT_EQ(engine::UIDriver::HitAt(engine::UIDriver::Centre(w.gameObject())), nullptr);
    Frames(30);
    EXPECT_FALSE(w.gameObject().ActiveSelf());

    // Shown again while fading out: the fade stops and the window stays.
    w.Show();
    Frames(30);
    w.Hide();
    // Three frames are well inside the fade-out. The 60 after the next Show outlast it, so a
    // deactivation left over from the cancelled hide would be noticed.
    Frames(3);
    w.Show();
    Frames(60);
    EXPECT_TRUE(w.Active());
    EXPECT_TRUE(w.gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(w.cnvGroup()->alpha, 1);
    EXPECT_TRUE(w.cnvGroup()->blocksRaycasts);
}

TEST_F(UIBaseTest, BackActionHidesByDefault) {
    auto& w = Window("Closable");
    w.Show();
    w.BackAction();
    EXPECT_FALSE(w.Active());
}
