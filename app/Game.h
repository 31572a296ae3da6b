#pragma once
// The game's host: loads the content, enters a scene and steps frames, headless at a fixed rate
// or in a window (window/WindowHost.h).
#include <iosfwd>

#include "Cli.h"

namespace app {

// Frames per second of the headless host; the clock advances exactly 1/kFrameRate per frame.
inline constexpr int kFrameRate = 60;
// The window's size when it opens.
inline constexpr int kWindowWidth = 1280;
inline constexpr int kWindowHeight = 720;

// Registers every component type the content may name: the platform's, the game's, the demo's.
void registerAllTypes();

// Connects the host's pointer and screen to the UI toolkit and the immediate-mode GUI (touches on a
// touch device, else the mouse), as the game runs them.
void connectHostServices();

// Runs the game with parsed options (Command::Run). Answers the exit status.
int runGame(const Options& options, std::ostream& err);

// `game prefs FILE`: the lines of Prefs::dumpFile on `out`; answers 0, or 2 with the error on `err`.
int dumpPrefs(const std::string& file, std::ostream& out, std::ostream& err);

}  // namespace app
