// The web smoke program: the game's start-up, headless, under node. It goes from the
// scene "First" to the scene "Game" with the null backends and checks the money notation.
#include <cstdio>

#include "engine/audio/null/NullAudio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/render/null/NullRenderer.h"
#include "game/runner/GameRunner.h"
#include "game/startup/Core.h"
#include "game/numbers/BigInt.h"
#include "game/numbers/NUtils.h"

int main() {
    using namespace zaridid;
    engine::Prefs::Open("");
    int status = 0;
    {
        engine::Engine engine;
        engine::NullRenderer renderer(540, 960);
        engine::NullAudioMixer audio;
        GameRunner run(engine, {.renderer = &renderer, .audio = &audio});
        run.Start();
        if (!run.RunUntilGame(120)) {
            std::puts("web smoke: the Game scene did not load");
            status = 1;
        }
        std::string money = NUtils::FormatMoney(BigInt::Pow(BigInt(10), 16) + BigInt(123));
        if (money != "10aa" && money != "10,0aa") {
            std::printf("web smoke: FormatMoney gave %s\n", money.c_str());
            status = 1;
        }
        run.Quit();
    }
    if (status == 0) std::puts("web smoke: start-up reached the Game scene; money notation ok");
    return status;
}
