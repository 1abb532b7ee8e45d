/*
 * Verifies the order of component hooks, deferred destruction, scene loading, path lookup and
 * routines. Probe components append "tag.Hook" to one shared list, the fixture steps the engine by
 * whole frames, and the tests compare the list with the expected sequence. Clearing the list
 * midway limits a comparison to what follows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Routines.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
// Global, so that probes can still report OnDestroy while they are being destroyed and the record
// outlives them.
std::vector<std::string> g_calls;

class Probe : public Component {
public:
    explicit Probe(std::string tag) : tag_(std::move(tag)) {}
    // Lets a test run its own code in the middle of a frame's updates; it is called after the
    // Update entry is recorded.
    std::function<void()> onUpdate;

protected:
    void Awake() override { g_calls.push_back(tag_ + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag_ + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag_ + ".Start"); }
    void Update(float) override {
        g_calls.push_back(tag_ + ".Update");
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { g_calls.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag_ + ".OnDestroy"); }

private:
    std::string tag_;
};

class LifecycleTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list outlives each test, so leftovers from the one before are dropped here.
        g_calls.clear();
    }
};

using Calls = std::vector<std::string>;
}  // namespace

TEST_F(LifecycleTest, HooksRunInOrderFromCreationToDestruction) {
    GameObject& obj = ActiveScene().CreateObject("A");
    obj.AddComponent<Probe>("a");
    // Awake and OnEnable run inside AddComponent, whereas Start waits for the first frame and
    // comes just before the first Update.
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable"}));
    Frames(2);
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
    g_calls.clear();
    engine_->Destroy(&obj);
    EXPECT_EQ(ActiveScene().Find("A"), &obj) << "destruction waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(g_calls, (Calls{"a.OnDisable", "a.OnDestroy"})) << "an object marked for destruction stops updating";
    EXPECT_EQ(ActiveScene().Find("A"), nullptr);
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenFirstActivatedAndDisableWithTheirParent) {
    GameObject& parent = ActiveScene().CreateObject("P");
    GameObject& child = parent.CreateChild("C");
    // Deactivated before the probe is added, since on an active object AddComponent would wake it
    // at once.
    parent.SetActive(false);
    child.AddComponent<Probe>("c");
    EXPECT_TRUE(g_calls.empty()) << "nothing wakes inside an inactive parent";
    Frames(1);
    EXPECT_TRUE(g_calls.empty());
    parent.SetActive(true);
    EXPECT_EQ(g_calls, (Calls{"c.Awake", "c.OnEnable"}));
    parent.SetActive(false);
    // The child's own active flag is untouched; it is disabled because its parent is.
    EXPECT_EQ(g_calls.back(), "c.OnDisable");
    g_calls.clear();
    child.SetActive(false);  // inactive on its own too: re-activating the parent must not enable it
    parent.SetActive(true);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(LifecycleTest, ObjectDestroyedByItsOwnHandlerFinishesTheFrameSafely) {
    GameObject& a = ActiveScene().CreateObject("A");
    GameObject& b = ActiveScene().CreateObject("B");
    auto& pa = a.AddComponent<Probe>("a");
    b.AddComponent<Probe>("b");
    Frames(1);
    // Handles are used because plain pointers would dangle after the frame; a handle turns empty
    // once its object is gone.
    Handle<GameObject> ha(&a), hb(&b);
    pa.onUpdate = [&] {
        engine_->Destroy(&a);  // ourselves, mid-handler
        engine_->Destroy(&b);  // and an object that has not updated yet this frame
        engine_->Destroy(&a);  // twice is harmless
    };
    g_calls.clear();
    Frames(1);
    // The missing "b.Update" is the point: b was marked before its turn and is skipped, while a
    // finishes the handler it is in. Both are torn down at the end of the frame, in the order they
    // were marked.
    EXPECT_EQ(g_calls, (Calls{"a.Update", "a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hb);
    EXPECT_EQ(ha.Get(), nullptr) << "a handle to a destroyed object reads as empty";
}

TEST_F(LifecycleTest, DestroyingAParentDestroysChildrenFirst) {
    GameObject& p = ActiveScene().CreateObject("P");
    p.AddComponent<Probe>("p");
    p.CreateChild("C").AddComponent<Probe>("c");
    g_calls.clear();
    engine_->Destroy(&p);
    Frames(1);
    // Each object gets OnDisable and OnDestroy together before the next one starts, so a child can
    // still rely on its parent in both hooks.
    EXPECT_EQ(g_calls, (Calls{"c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}));
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneLoadsAndOthersDoNot) {
    SceneManager::Register("Next", [](Scene& s) { s.CreateObject("Fresh"); });
    GameObject& keep = ActiveScene().CreateObject("Keep");
    keep.AddComponent<Probe>("keep");
    GameObject& gone = ActiveScene().CreateObject("Gone");
    gone.AddComponent<Probe>("gone");
    // Must come before the load, which destroys the remaining objects of the old scene.
    engine_->Scenes().DontDestroyOnLoad(&keep);
    Handle<GameObject> hk(&keep), hg(&gone);
    auto op = engine_->Scenes().LoadSceneAsync("Next");
    // The load is only queued here; the switch takes place within the next frame.
    EXPECT_FALSE(op->isDone);
    Frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(hk);
    EXPECT_FALSE(hg);
    // Made by the callback registered above, which shows that the new scene was filled by the time
    // the operation reports done.
    EXPECT_NE(engine_->Scenes().FindPath("Fresh"), nullptr);
    EXPECT_EQ(engine_->Scenes().ActiveScene()->Name(), "Next");
}

TEST_F(LifecycleTest, LoadingAnUnknownSceneFailsCleanlyAndKeepsTheCurrentOne) {
    ActiveScene().CreateObject("Stay");
    auto op = engine_->Scenes().LoadSceneAsync("Nowhere");
    Frames(1);
    // A failed load is finished too: waiting on isDone ends either way, so callers have to look at
    // failed as well.
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(op->failed);
    EXPECT_NE(engine_->Scenes().FindPath("Stay"), nullptr);
    EXPECT_TRUE(log_->Contains(LogLevel::Error, "Nowhere"));
}

TEST_F(LifecycleTest, FindByPathWalksNames) {
    GameObject& ui = ActiveScene().CreateObject("UI");
    GameObject& soft = ui.CreateChild("TopPanel").CreateChild("SoftMoney");
    EXPECT_EQ(engine_->Scenes().FindPath("UI/TopPanel/SoftMoney"), &soft);
    // A path may start with the scene's name, here "Test"; Path() below leaves that name out.
    EXPECT_EQ(engine_->Scenes().FindPath("Test/UI/TopPanel/SoftMoney"), &soft);
    EXPECT_EQ(engine_->Scenes().FindPath("UI/TopPanel/Missing"), nullptr);
    EXPECT_EQ(soft.Path(), "UI/TopPanel/SoftMoney");
}

// ---- routines ----

TEST_F(LifecycleTest, RoutineWaitsScaledTimeAndDiesWithItsOwner) {
    GameObject& obj = ActiveScene().CreateObject("R");
    auto& probe = obj.AddComponent<Probe>("r");
    int fired = 0, cancelledFired = 0;
    probe.StartRoutine(Routines::WaitSeconds(0.5f, [&] { ++fired; }));
    // 29 frames must fall short of half a second and 31 must pass it. At about 60 frames a second
    // the wait ends near frame 30, so there is one frame of slack on each side for rounding.
    Frames(29);
    EXPECT_EQ(fired, 0);
    Frames(2);
    EXPECT_EQ(fired, 1);
    Frames(60);
    EXPECT_EQ(fired, 1) << "a finished routine runs once";

    probe.StartRoutine(Routines::WaitSeconds(0.1f, [&] { ++cancelledFired; }));
    // Exactly one: the routine that finished earlier is no longer counted.
    EXPECT_EQ(engine_->RoutineCount(), 1u);
    engine_->Destroy(&obj);
    // Far longer than the 0.1 second wait, so a routine that had survived its owner would have
    // fired by now.
    Frames(30);
    EXPECT_EQ(cancelledFired, 0);
    EXPECT_EQ(engine_->RoutineCount(), 0u);
}

TEST_F(LifecycleTest, RoutineStopsWhenItsOwnerIsDisabledAndTimeScaleStopsWaits) {
    GameObject& obj = ActiveScene().CreateObject("R");
    auto& probe = obj.AddComponent<Probe>("r");
    int fired = 0;
    probe.StartRoutine(Routines::WaitSeconds(0.1f, [&] { ++fired; }));
    obj.SetActive(false);
    // Active again straight away, so the silence that follows comes from the cancellation and not
    // from a sleeping object; routines do not resume.
    obj.SetActive(true);
    Frames(30);
    EXPECT_EQ(fired, 0) << "deactivation cancels the routine";

    // Stops scaled time only: the first wait stands still while the realtime one runs out in the
    // same 30 frames.
    Time::SetTimeScale(0);
    probe.StartRoutine(Routines::WaitSeconds(0.1f, [&] { ++fired; }));
    int real = 0;
    probe.StartRoutine(Routines::WaitRealtimeSeconds(0.1f, [&] { ++real; }));
    Frames(30);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(real, 1);
    // The scale is shared by the whole program, so it goes back to 1. The halted wait was merely
    // paused and now completes.
    Time::SetTimeScale(1);
    Frames(30);
    EXPECT_EQ(fired, 1);
}

TEST_F(LifecycleTest, EndOfFrameActionRunsInTheSameFrameAfterRoutines) {
    GameObject& obj = ActiveScene().CreateObject("R");
    auto& probe = obj.AddComponent<Probe>("r");
    std::vector<int> order;
    probe.onUpdate = [&] {
        probe.onUpdate = nullptr;
        probe.RunAtEndOfFrame([&] { order.push_back(Time::FrameCount()); });
    };
    Frames(1);
    ASSERT_EQ(order.size(), 1u);
    // The frame number noted inside the action equals the one read after the frame, so the action
    // ran in that same frame and was not put off to the next.
    EXPECT_EQ(order[0], Time::FrameCount());
}
