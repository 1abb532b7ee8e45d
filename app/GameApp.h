// GameApp.h — one run of the game: sets up the data folder, log, clock, preferences,
// engine and backends, runs the frame loop and shuts down as a player quitting would.
//
//   return zaridid::RunGame(options);   // process exit status
//
// Headless and windowed runs execute the same game code; only the backends differ.
#pragma once

#include "app/CommandLine.h"

namespace zaridid {

int RunGame(const Options& options);

}  // namespace zaridid
