// Scenes.h — the builders of the game's scenes, registered by name.
//
//   RegisterScenes();
//   engine.Scenes().LoadSceneAsync(ScenesLoader::First);   // Core takes it from there
//
// "First" holds Core; "Preload" holds the UI root with every window, the backdrop and
// the attribution component; "Game" holds the economy tick.
#pragma once

namespace zaridid {

void RegisterScenes();

}  // namespace zaridid
