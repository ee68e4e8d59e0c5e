#pragma once
// Runs the game: sets up the data folder, preferences, clock and platform, builds the main
// scene and drives frames (in a window, or headless with fixed steps), optionally under a script.
#include "app/CommandLine.h"

namespace Tavorin::App {

// A script stopped (by --frames or a closed window) before its end.
constexpr int kScriptNotFinished = 3;

// Returns the process exit status: 0 ok, 1 a failed script expectation, 2 a set-up error (a bad
// script among them), kScriptNotFinished.
int RunGame(Options options);

}  // namespace Tavorin::App
