// The web smoke program: the game's start-up, headless, under node. It goes from the
// scene "First" to the scene "Game" with the null backends and checks the money notation.
//
//   node zaridid_web_smoke.js                         # the check
//   node zaridid_web_smoke.js --first-sprites FILE    # also writes the sprites a new game's
//                                                     # first screen draws, one a line
// The web build packs that list: the page decodes those files while the start-up waits,
// so the first screen is drawn whole in its first frame.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <string>

#include "engine/audio/null/NullAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/render/null/NullRenderer.h"
#include "game/numbers/BigInt.h"
#include "game/numbers/NUtils.h"
#include "game/runner/GameRunner.h"
#include "game/startup/Core.h"

namespace {

// The null renderer, noting every sprite it is asked for.
class SpriteListRenderer : public engine::NullRenderer {
public:
    using NullRenderer::NullRenderer;
    engine::TextureId LoadSprite(std::string_view resourcePath, int w, int h) override {
        if (!resourcePath.empty()) sprites.emplace(resourcePath);
        return NullRenderer::LoadSprite(resourcePath, w, h);
    }
    std::set<std::string> sprites;
};

// The phone's screen (390 x 844 points at three pixels a point), and the frames after the
// Game scene has loaded that make up its first screen.
constexpr int kPhoneWidth = 1170, kPhoneHeight = 2532;
constexpr int kFirstScreenFrames = 3;

}  // namespace

int main(int argc, char** argv) {
    using namespace zaridid;
    const char* listFile = argc == 3 && std::strcmp(argv[1], "--first-sprites") == 0 ? argv[2] : nullptr;
    engine::Prefs::Open("");
    int status = 0;
    {
        engine::Engine engine;
        SpriteListRenderer renderer(kPhoneWidth, kPhoneHeight);
        engine::NullAudioMixer audio;
        GameRunner run(engine, {.renderer = &renderer, .audio = &audio});
        run.Start();
        if (!run.RunUntilGame(120)) {
            std::puts("web smoke: the Game scene did not load");
            status = 1;
        }
        for (int i = 0; i < kFirstScreenFrames; ++i) run.Frame(1.0f / 30);
        std::string money = NUtils::FormatMoney(BigInt::Pow(BigInt(10), 16) + BigInt(123));
        if (money != "10aa" && money != "10,0aa") {
            std::printf("web smoke: FormatMoney gave %s\n", money.c_str());
            status = 1;
        }
        run.Quit();
        if (listFile && status == 0) {
            std::ofstream out(listFile);
            for (const auto& s : renderer.sprites) out << s << '\n';
            if (!out.flush()) {
                std::printf("web smoke: %s could not be written\n", listFile);
                status = 1;
            }
        }
    }
    if (status == 0) std::puts("web smoke: start-up reached the Game scene; money notation ok");
    return status;
}
