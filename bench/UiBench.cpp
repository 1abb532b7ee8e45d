// The UI layer's frame cost: a main screen of about 200 widgets on which nothing changes,
// stepped and drawn, and the cost of finding the widget under a tap. Drawing goes to a
// renderer that keeps nothing (the UI's own work: updates, layout, the tree walk and the
// draw calls it issues), and, for the whole picture, to the software renderer. Then the
// real game screen while it plays (BM_UiFrame_MainScreen*): its frame must stay within a
// quarter of a 60 fps frame (4.17 ms) on one core in software. Every benchmark reports
// "allocs/iter": heap allocations inside its timed loop. The software renderer redraws only
// where a frame's calls changed, so a frame in which only the coin bar and the timers move
// costs those areas, and one in which nothing moves costs finding that out (the UI's own
// walk, the same at every size: a larger share of the small screen's cheaper frame):
//   budget BM_UiFrame_MainScreenUnchanged/540/960 / BM_UiFrame_MainScreen/540/960 <= 0.1
//   budget BM_UiFrame_MainScreenIdle/540/960 / BM_UiFrame_MainScreen/540/960 <= 0.25
//   budget BM_UiFrame_MainScreenIdle/1080/1920 / BM_UiFrame_MainScreen/1080/1920 <= 0.1
#include <benchmark/benchmark.h>

#include "bench/Allocations.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/null/NullAudio.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/platform/Prefs.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIDriver.h"
#include "game/config/GameData.h"
#include "game/startup/Core.h"
#include "game/ui/GameManager.h"
#include "game/runner/GameRunner.h"
#include "game/rules/economy/ManufacturePurchase.h"
#include "game/model/PlayerData.h"
#include "game/ui/AdvancedButton.h"
#include "game/ui/Widgets.h"

namespace {

using namespace engine;
using namespace zaridid;

using zaridid::bench::AllocationsInLoop;

// Measures and hands out texture ids like the null backend, but records no draw calls.
class QuietRenderer : public NullRenderer {
public:
    using NullRenderer::NullRenderer;
    void FillRect(const Rect&, Color) override { ++draws; }
    void FillRoundedRect(const Rect&, float, Color) override { ++draws; }
    void DrawTexture(TextureId, const Rect&, const Rect&, Color) override { ++draws; }
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    long draws = 0;
};

int CountObjects(const GameObject& obj) {
    int n = 1;
    for (auto& ch : obj.Children()) n += CountObjects(*ch);
    return n;
}

// The production page's shape: a top panel, a list of manufacture rows, a tab bar.
struct Screen {
    explicit Screen(Renderer* renderer) {
        SceneManager::Register("Bench", [](Scene&) {});
        engine.SetRenderer(renderer);
        engine.onDraw.Add([](Renderer& r) { Canvas::DrawAll(r, Color::Hex(0x05060F)); });
        engine.Scenes().LoadSceneAsync("Bench");
        engine.Frame(0);
        ui = &engine.Scenes().ActiveScene()->CreateObject("UI");
        ui->AddComponent<Canvas>();

        GameObject& bg = ui->CreateChild("Background");
        bg.rect.Stretch();
        bg.AddComponent<Image>().sprite = "Sprites/UI/game_background";
        GameObject& top = Widgets::Panel(*ui, "TopPanel");
        top.rect.anchorMin = {0, 0};
        top.rect.anchorMax = {1, 0};
        top.rect.offsetMin = {24, 24};
        top.rect.offsetMax = {-24, 264};
        auto money = Widgets::ProgressBar(top, "SoftMoney");
        money.root->rect.SetFixed({0, 0}, {330, 80}, {560, 72});
        money.fill->fillAmount = 0.62f;
        money.caption->SetText("12.4K");
        Widgets::IconButton(top, "Settings", Skin::IconSettings.path).gameObject().rect.SetFixed({1, 0}, {-96, 120},
                                                                                                 {132, 132});
        GameObject& area = Widgets::Panel(*ui, "Missions", Skin::PanelInner);
        area.rect.Stretch(24, 300, 24, 260);
        auto list = Widgets::VerticalList(area, "List", 20);
        for (int i = 0; i < 24; ++i) {
            GameObject& cell = Widgets::ListCell(*list.content, "Cell" + std::to_string(i), 220);
            Widgets::Panel(cell, "Icon", Skin::Frame).rect.SetFixed({0, 0.5f}, {110, 0}, {160, 160});
            Widgets::Label(cell, "Name", "Spore vats", 48).gameObject().rect.Stretch(220, 30, 400, 110);
            auto bar = Widgets::ProgressBar(cell, "Progress", false);
            bar.root->rect.SetFixed({0, 1}, {430, -62}, {420, 44});
            bar.fill->fillAmount = 0.4f;
            Widgets::TextButton(cell, "Buy", "Buy").gameObject().rect.SetFixed({1, 0.5f}, {-150, 0}, {240, 150});
        }
        GameObject& tabs = Widgets::Panel(*ui, "TabBar");
        tabs.rect.anchorMin = {0, 1};
        tabs.rect.anchorMax = {1, 1};
        tabs.rect.offsetMin = {0, -230};
        auto& row = tabs.AddComponent<HorizontalLayoutGroup>();
        row.controlChildWidth = row.controlChildHeight = true;
        row.childForceExpand = true;
        for (const char* name : {"Ads", "Upgrade", "Main", "Cards", "Store"})
            Widgets::TabButton(tabs, name, Skin::IconSettings.path, name).SetActive(std::string(name) == "Main");
        objects = CountObjects(*ui);
        for (int i = 0; i < 3; ++i) engine.Frame(1.0f / 60);  // textures and layouts are made
    }
    ~Screen() {
        engine.Scenes().UnloadAll();
        SceneManager::ClearRegistry();
    }
    Engine engine;
    GameObject* ui = nullptr;
    int objects = 0;
};

void BM_UiFrame_Idle200(benchmark::State& state) {
    QuietRenderer renderer(540, 960);
    Screen screen(&renderer);
    long draws = renderer.draws;
    AllocationsInLoop allocs;
    for (auto _ : state) screen.engine.Frame(1.0f / 60);
    allocs.Report(state);
    state.counters["objects"] = screen.objects;
    state.counters["draws/frame"] = benchmark::Counter(double(renderer.draws - draws), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UiFrame_Idle200);

// The same frame into pixels: what the desktop build spends with the software renderer.
void BM_UiFrame_Idle200Software(benchmark::State& state) {
    auto renderer = SdlRenderer::Offscreen(540, 960);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    Screen screen(renderer.get());
    AllocationsInLoop allocs;
    for (auto _ : state) screen.engine.Frame(1.0f / 60);
    allocs.Report(state);
    state.counters["objects"] = screen.objects;
    screen.engine.SetRenderer(nullptr);
}
BENCHMARK(BM_UiFrame_Idle200Software)->Unit(benchmark::kMicrosecond);

// Finding the topmost widget under a point, as every press does.
void BM_UiHitTest_Raycast200(benchmark::State& state) {
    QuietRenderer renderer(540, 960);
    Screen screen(&renderer);
    Random random(7);
    Vec2 points[64];
    for (auto& p : points) p = {random.Range(0.0f, 540.0f), random.Range(0.0f, 960.0f)};
    size_t i = 0;
    AllocationsInLoop allocs;
    for (auto _ : state) benchmark::DoNotOptimize(EventSystem::Raycast(points[i++ & 63]));
    allocs.Report(state);
}
BENCHMARK(BM_UiHitTest_Raycast200);

// A whole tap on a row's button: press and release routed through a frame.
void BM_UiHitTest_TapFrame200(benchmark::State& state) {
    QuietRenderer renderer(540, 960);
    Screen screen(&renderer);
    int clicks = 0;
    auto* buy = screen.ui->Find("Missions/List/Content/Cell1/Buy")->GetComponent<Button>();
    buy->onClick.Add([&] { ++clicks; });
    Rect r = Canvas::ResolveRect(buy->gameObject(), CanvasLayout::Current());
    Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    AllocationsInLoop allocs;
    for (auto _ : state) {
        Input::Get().OnPointerDown(at);
        Input::Get().OnPointerUp(at);
        screen.engine.Frame(1.0f / 60);
    }
    allocs.Report(state);
    if (clicks != int(state.iterations())) state.SkipWithError("the taps did not all click");
}
BENCHMARK(BM_UiHitTest_TapFrame200);

// ---- the real game screen ----
//
// The game started as the app starts it, on its own data, up to the production page: the
// top panel, stage 1's list of manufacture cells, the tab bar. Every frame the list is
// scrolled (a slow sweep up and down its whole travel), the stage resource and the soft
// money change so their counters are re-formatted and re-drawn, and idle cells are set
// producing, so timers and progress bars run. The device clock follows the frames. No data
// folder is set, so nothing is written.
constexpr const char* kStageList = "UI/Game/Main/Stages/Stage1/List";

struct RunningGame {
    explicit RunningGame(Renderer* renderer) {
        Prefs::Open("");
        Input::Get().Reset();
        Clock::Install(&clock);
        engine = std::make_unique<Engine>();
        run = std::make_unique<GameRunner>(*engine, GameRunner::Options{.renderer = renderer, .audio = &audio, .clock = &clock, .seed = {}, .tutorial = false});
        run->Start();
        if (!run->RunUntilGame(900)) {
            error = "the game did not start: " + Core::StartupError();
            return;
        }
        run->Frames(10);
        GameObject* list = UIDriver::Find(kStageList);
        scroll = list ? list->GetComponent<ScrollRect>() : nullptr;
        if (!scroll) {
            error = std::string("no scroll view at ") + kStageList;
            return;
        }
        player = Core::Player();
        planet = player->PlanetsSave.CurrentPlanet();
        if (!planet || !planet->GetStageResources(1)) {
            error = "no current planet";
            return;
        }
        // One sweep to make every cell's textures once, as a player's first scroll does.
        for (int i = 0; i < kSweep; ++i) Play();
        travel = Bounds();
    }
    ~RunningGame() {
        run->Stop();
        engine.reset();
        Clock::Install(nullptr);
        Prefs::Close();
    }
    // One frame of play: the changes a running game makes, then the frame itself.
    void Play() {
        float t = float(frame++ % kSweep) / kSweep;  // a triangle: down the list and back
        scroll->StopMovement();
        scroll->SetNormalizedPosition({0, t < 0.5f ? 2 * t : 2 - 2 * t});
        StageResourceSave& stage = *planet->GetStageResources(1);
        stage.SetValue(stage.Value() + BigInt(int64_t(frame % 7 + 1)));
        player->SetMoneySoft(player->MoneySoft() + BigInt(int64_t(3)));
        const GameData& data = *Core::GameData();
        const int64_t now = Clock::UtcNowTicks();
        for (const auto& m : *planet->manufactures)
            if (ManufacturePurchase::CanStartProduction(*m))
                if (const ManufactureData* d = data.Manufactures.GetManufactureById(m->ID()))
                    ManufacturePurchase::StartProduction(*d, *m, *planet, now);
        Step();
    }
    void Step() { run->Frame(1.0f / 60); }
    // How far the content travels, in the viewport's units (0: nothing to scroll).
    float Bounds() {
        Vec2 keep = scroll->NormalizedPosition();
        scroll->SetNormalizedPosition({0, 0});
        float top = scroll->Position().y;
        scroll->SetNormalizedPosition({0, 1});
        float bottom = scroll->Position().y;
        scroll->SetNormalizedPosition(keep);
        return std::abs(bottom - top);
    }

    static constexpr int kSweep = 240;  // frames for one way down and back: four seconds
    const int64_t start = Clock::UNIX_EPOCH_TICKS + int64_t(1'900'000'000) * Clock::TICKS_IN_SECOND;
    ManualClock clock{start};
    NullAudioMixer audio;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<GameRunner> run;
    ScrollRect* scroll = nullptr;
    PlayerData* player = nullptr;
    PlanetSave* planet = nullptr;
    long frame = 0;
    float travel = 0;
    std::string error;
};

// Counters every main-screen benchmark reports.
void ReportGame(benchmark::State& state, const RunningGame& game, const AllocationsInLoop& allocs) {
    allocs.Report(state);
    if (GameObject* ui = UIDriver::Find("UI")) state.counters["objects"] = CountObjects(*ui);
    state.counters["scroll"] = game.travel;
}

// Update and draw calls only: the UI's and the game's own work per frame.
void BM_UiFrame_MainScreenNull(benchmark::State& state) {
    QuietRenderer renderer(540, 960);
    RunningGame game(&renderer);
    if (!game.error.empty()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    long draws = renderer.draws;
    AllocationsInLoop allocs;
    for (auto _ : state) game.Play();
    ReportGame(state, game, allocs);
    state.counters["draws/frame"] = benchmark::Counter(double(renderer.draws - draws), benchmark::Counter::kAvgIterations);
}

// The whole frame into pixels with the software renderer, at the phone-sized window and at
// full 1080x1920. The frame budget is a quarter of a 60 fps frame: 4.17 ms.
void BM_UiFrame_MainScreen(benchmark::State& state) {
    auto renderer = SdlRenderer::Offscreen(int(state.range(0)), int(state.range(1)));
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    {
        RunningGame game(renderer.get());
        if (!game.error.empty()) {
            state.SkipWithError(game.error.c_str());
            return;
        }
        AllocationsInLoop allocs;
        for (auto _ : state) game.Play();
        ReportGame(state, game, allocs);
        state.counters["stretchedKB"] = double(renderer->StretchedBytes() / 1024);
        game.engine->SetRenderer(nullptr);
    }
}
// The same frames when the save holds amounts of a million digits (an edited or very old
// save): the stage resource, soft money and the first manufacture's count. Per-frame work
// grows with the digits only where an amount is added to, never with powers of ten built
// per frame; side by side with BM_UiFrame_MainScreenNull.
void BM_UiFrame_MainScreenNull_MillionDigitAmounts(benchmark::State& state) {
    QuietRenderer renderer(540, 960);
    RunningGame game(&renderer);
    if (!game.error.empty()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    const BigInt huge = BigInt::Parse(std::string("7") + std::string(999'999, '3'));
    game.planet->GetStageResources(1)->SetValue(huge);
    game.player->SetMoneySoft(huge);
    if (auto* first = game.planet->GetManufacture(101)) first->SetValue(huge);
    for (int i = 0; i < RunningGame::kSweep; ++i) game.Play();
    AllocationsInLoop allocs;
    for (auto _ : state) game.Play();
    ReportGame(state, game, allocs);
}
// The main screen of an idle game: the sweep is over and every production has finished.
// Two kinds of frame follow. In an idle frame the clock moves on, so only what time moves
// changes: the soft money bar fills towards the next income every second, and the picture
// is drawn again from the kept backdrop. An unchanged frame plays at the same instant
// (the clock has not moved since the last one), so nothing on screen changes: it must lay
// out nothing, allocate nothing and draw nothing, and its cost is that of finding out;
// side by side with BM_UiFrame_MainScreen at the same size. Counters: draws/frame (null
// output), layouts/frame (layout passes), drawn/frame (frames that drew).
void StandStill(RunningGame& game) {
    game.scroll->StopMovement();
    game.scroll->SetNormalizedPosition({0, 0});
    for (int i = 0; i < 60 * 90; ++i) game.Step();  // past every cycle and clip
    for (int i = 0; i < 3; ++i) game.run->Frame(0);
}

void ReportStill(benchmark::State& state, const RunningGame& game, const AllocationsInLoop& allocs, uint64_t passes,
                 uint64_t drawn) {
    ReportGame(state, game, allocs);
    state.counters["layouts/frame"] =
        benchmark::Counter(double(LayoutGroup::Passes() - passes), benchmark::Counter::kAvgIterations);
    state.counters["drawn/frame"] =
        benchmark::Counter(double(Canvas::Counts().drawn - drawn), benchmark::Counter::kAvgIterations);
}

template <bool kClockMoves>
void MainScreenStill(benchmark::State& state, Renderer& renderer, QuietRenderer* quiet) {
    RunningGame game(&renderer);
    if (!game.error.empty()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    StandStill(game);
    const long draws = quiet ? quiet->draws : 0;
    const uint64_t passes = LayoutGroup::Passes(), drawn = Canvas::Counts().drawn;
    AllocationsInLoop allocs;
    for (auto _ : state) game.run->Frame(kClockMoves ? 1.0f / 60 : 0.0f);
    ReportStill(state, game, allocs, passes, drawn);
    if (quiet)
        state.counters["draws/frame"] = benchmark::Counter(double(quiet->draws - draws), benchmark::Counter::kAvgIterations);
    game.engine->SetRenderer(nullptr);
}

void BM_UiFrame_MainScreenUnchangedNull(benchmark::State& state) {
    QuietRenderer renderer(540, 960);
    MainScreenStill<false>(state, renderer, &renderer);
}

template <bool kClockMoves>
void SoftwareStill(benchmark::State& state) {
    auto renderer = SdlRenderer::Offscreen(int(state.range(0)), int(state.range(1)));
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    MainScreenStill<kClockMoves>(state, *renderer, nullptr);
}
void BM_UiFrame_MainScreenUnchanged(benchmark::State& state) { SoftwareStill<false>(state); }
void BM_UiFrame_MainScreenIdle(benchmark::State& state) { SoftwareStill<true>(state); }

BENCHMARK(BM_UiFrame_MainScreenNull)->Iterations(1200);
BENCHMARK(BM_UiFrame_MainScreenUnchangedNull)->Iterations(1200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiFrame_MainScreenUnchanged)->Args({540, 960})->Iterations(1200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiFrame_MainScreenIdle)->Args({540, 960})->Args({1080, 1920})->Iterations(1200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiFrame_MainScreenNull_MillionDigitAmounts)->Iterations(240)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UiFrame_MainScreen)->Args({540, 960})->Args({1080, 1920})->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
