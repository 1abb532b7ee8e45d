// Engine.h — the frame loop and everything it steps.
//
//   Engine engine;                             // one per run (and per test)
//   engine.SetRenderer(&renderer);             // optional: headless runs draw nothing
//   engine.Scenes().LoadSceneAsync("First");
//   while (running) engine.Frame(1.0f / 60);
//
// One Frame(dt) serves the window, the browser and headless runs. Order in a frame:
// pending scene load, input hooks, Start and Update of active components, routines,
// late hooks (tweens, animators), end-of-frame actions, deferred destruction, drawing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

class Renderer;
class AudioMixer;

// A template for objects made on demand (pools, list cells): a name and a build step.
struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;
};

class Engine {
public:
    Engine();
    ~Engine();
    static Engine& Get();
    static bool Exists();

    void Frame(float dtSeconds);

    SceneManager& Scenes() { return *scenes_; }
    void Destroy(GameObject* obj);
    GameObject& Instantiate(const Prefab& prefab, GameObject* parent);

    void SetRenderer(Renderer* r) { renderer_ = r; }
    Renderer* GetRenderer() const { return renderer_; }
    void SetAudio(AudioMixer* a) { audio_ = a; }
    AudioMixer* Audio() const { return audio_; }

    // Hooks of the frame phases; the UI layer subscribes its input routing, tweens and drawing.
    Event<> onInput;
    Event<float> onLateUpdate;
    Event<Renderer&> onDraw;
    // Raised when the app goes to the background (true) or comes back (false), and at quit.
    Event<bool> onPause;
    Event<> onQuit;

    // Engine-internal routine bookkeeping, used by Component.
    uint64_t AddRoutine(Component* owner, Component::RoutineStep step, bool endOfFrame);
    void CancelRoutine(uint64_t id);
    void CancelRoutinesOf(const Component* owner);
    size_t RoutineCount() const;

    // Called by GameObject when the hierarchy changes, so lifecycle hooks run in order.
    void NotifyComponentAdded(Component& c);
    // OnDisable (when enabled) and OnDestroy (when awoken) of a component about to go.
    void RunDestroyHooks(Component& c);

    // Whether the last frame changed the picture: a draw hook that drew says so. A loop
    // presents only such frames and, after a run of frames without, waits for input.
    void NoteDrawn() { drawn_ = true; }
    bool FrameDrawn() const { return drawn_; }

    // Requests that the run loop stops after this frame (the quit button, --seconds).
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

private:
    struct Routine {
        uint64_t id;
        Handle<Component> owner;
        Component::RoutineStep step;
        int64_t startFrame;
        bool endOfFrame;
        bool dead;
    };

    void UpdateComponents(float dt);
    void StepRoutines(bool endOfFrame);
    void DestroyPending();
    void CollectActive(GameObject& obj, std::vector<Component*>& out);
    static void MarkPending(GameObject& obj);

    std::unique_ptr<SceneManager> scenes_;
    Renderer* renderer_ = nullptr;
    AudioMixer* audio_ = nullptr;
    std::vector<Routine> routines_;
    uint64_t lastRoutineId_ = 0;
    std::vector<Handle<GameObject>> pendingDestroy_;
    std::vector<Component*> updateList_;
    bool quitRequested_ = false;
    bool drawn_ = false;
};

// Destroys the object's subtree now, calling OnDisable and OnDestroy (scene unloads, quit).
void DestroyImmediate(std::unique_ptr<GameObject> obj);

}  // namespace engine
