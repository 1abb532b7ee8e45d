// Text on the software renderer with the real fonts: what a label costs per frame when
// nothing changed (the cached texture is drawn) against what it costs when its text
// changes (laid out, shaped, rasterised and drawn), and a wrapped paragraph laid out and
// rasterised from nothing in three scripts. Every benchmark reports "allocs/iter".
#include <benchmark/benchmark.h>

#include "bench/Allocations.h"

#include <string>

#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/sdl/TextRasterizer.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

void ReportAllocations(benchmark::State& state, uint64_t start) {
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(zaridid::bench::AllocationCount() - start), benchmark::Counter::kAvgIterations);
}

void MakeLabel(Text& t) {
    t.fontSize = 56;
    t.bold = true;
    t.color = Color::Hex(0xFFD54A);
    t.SetText("12.5K");
}

constexpr Rect kLabelRect{20, 20, 300, 60};

// Every frame of a counter whose value did not change.
void BM_Text_Label(benchmark::State& state) {
    auto r = SdlRenderer::Offscreen(540, 200);
    Text t;
    MakeLabel(t);
    r->BeginFrame({});
    t.Draw(*r, kLabelRect, 0.5f, 1);
    uint64_t start = zaridid::bench::AllocationCount();
    for (auto _ : state) {
        t.SetText("12.5K");
        t.Draw(*r, kLabelRect, 0.5f, 1);
    }
    ReportAllocations(state, start);
    r->EndFrame();
}
BENCHMARK(BM_Text_Label);

// The frame the counter's value changes: a text the renderer has never seen. Our own path,
// not a peer: it shows what the cache of the case above saves.
void BM_Text_LabelChanged(benchmark::State& state) {
    auto r = SdlRenderer::Offscreen(540, 200);
    Text t;
    MakeLabel(t);
    r->BeginFrame({});
    int value = 100;
    std::string text;
    uint64_t start = zaridid::bench::AllocationCount();
    for (auto _ : state) {
        ++value;
        text = std::to_string(value / 10) + "." + std::to_string(value % 10) + "K";
        t.SetText(text);
        t.Draw(*r, kLabelRect, 0.5f, 1);
        if (value % 256 == 0) {  // keep the renderer's cache from filling: its trimming is not what is measured
            state.PauseTiming();
            r->EndFrame();
            r->DropTextures();
            r->BeginFrame({});
            state.ResumeTiming();
        }
    }
    ReportAllocations(state, start);
    r->EndFrame();
}
BENCHMARK(BM_Text_LabelChanged);

const char* const kParagraphs[] = {
    "While you were away, your contagion kept spreading. Collect <color=#7CFF6B>all the spores</color> before the next "
    "wave reaches the outer planets.",
    "留守の間も感染は広がり続けました。次の波が外側の惑星に届く前に、<color=#7CFF6B>すべての胞子</color>を集めましょう。",
    "ระหว่าง\u200Bที่\u200Bคุณ\u200Bไม่\u200Bอยู่ การ\u200Bติด\u200Bเชื้อ\u200Bยัง\u200Bคง\u200Bแพร่\u200Bกระจาย "
    "เก็บ\u200B<color=#7CFF6B>สปอร์\u200Bทั้งหมด</color>\u200Bก่อน\u200Bที่\u200Bคลื่น\u200Bลูก\u200Bถัด\u200Bไป",
};

// A paragraph laid out and rasterised with nothing cached but the open fonts.
void BM_Text_Paragraph(benchmark::State& state) {
    auto r = SdlRenderer::Offscreen(540, 400);
    Text t;
    t.fontSize = 46;
    t.wrap = true;
    t.alignment = TextAlign::Left;
    t.SetText(kParagraphs[state.range(0)]);
    if (state.range(0) == 1) t.language = TextLanguage::Japanese;
    const Rect rect{30, 20, 396, 300};
    r->BeginFrame({});
    t.Draw(*r, rect, 0.5f, 1);
    uint64_t start = zaridid::bench::AllocationCount();
    for (auto _ : state) {
        state.PauseTiming();
        r->EndFrame();
        r->DropTextures();  // a new generation: the label lays itself out again
        r->Rasterizer().ForgetMeasurements();
        r->BeginFrame({});
        state.ResumeTiming();
        t.Draw(*r, rect, 0.5f, 1);
    }
    ReportAllocations(state, start);
    r->EndFrame();
    state.SetLabel(state.range(0) == 0 ? "en" : state.range(0) == 1 ? "ja" : "th");
}
BENCHMARK(BM_Text_Paragraph)->DenseRange(0, 2);

}  // namespace
