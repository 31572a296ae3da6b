#include "Game.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <thread>

#include <fmt/format.h>

#include "ContentCheck.h"
#include "Demo.h"
#include "GameSaveSoak.h"
#include "GameRegistry.h"
#include "LevelTarget.h"
#include "Script.h"
#include "platform/Content.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/device/Application.h"
#include "platform/device/FileSystem.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/GUI.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/UiScreen.h"
#include "window/WindowHost.h"

namespace app {

using platform::World;

void registerAllTypes() {
    platform::registerPlatformTypes();
    game::registerGameTypes();
    registerDemoTypes();
    registerLevelSceneTypes();
    platform::ComponentRegistry::add<SaveSoak>();
}

// The headless host's wiring between services: the toolkit and the immediate-mode GUI read the
// pointer from the input service (touches on a touch device, else the mouse), and the toolkit's
// screen is the device screen.
void connectHostServices() {
    using platform::Input;
    platform::ui::Pointer::setSource([] {
        std::vector<platform::ui::PointerSample> out;
        if (Input::touchSupported()) {
            for (const auto& t : Input::touches())
                out.push_back({t.fingerId, glm::vec2(t.position.x, t.position.y),
                               t.phase != platform::TouchPhase::Ended && t.phase != platform::TouchPhase::Canceled});
        } else {
            const auto m = Input::mousePosition();
            out.push_back({platform::ui::Pointer::kMouse, glm::vec2(m.x, m.y), Input::GetMouseButton(0)});
        }
        return out;
    });
    platform::GUI::hostSetPointerSource([] {
        const auto m = Input::mousePosition();
        return platform::GuiPointer{Input::GetMouseButton(0), platform::Vector2(m.x, m.y)};
    });
    platform::ui::UiScreen::setSource([] { return glm::ivec2(platform::Screen::width(), platform::Screen::height()); });
}

namespace {

std::string sceneList(const platform::Content& content) {
    std::string out;
    for (const auto& s : content.sceneNames()) out += (out.empty() ? "" : ", ") + s;
    return out.empty() ? "none" : out;
}

}  // namespace

int runGame(const Options& options, std::ostream& err) {
    registerAllTypes();

    std::shared_ptr<platform::Content> content;
    try {
        content = platform::Content::loadFolder(options.contentDir);
        // Every scene is built once to refuse bad content, unless this content state passed before.
        const auto checked = contentCheckMarker(options.contentDir, std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"));
        if (!contentCheckedBefore(checked)) {
            content->validateScenes();
            rememberContentChecked(checked);
        }
    } catch (const std::exception& e) {
        // LoadError names the file, the object and the field.
        err << "game: bad content: " << e.what() << "\n";
        return 2;
    }

    const std::string scene = options.scene.empty() ? content->startScene() : options.scene;
    if (scene.empty()) {
        err << "game: " << options.contentDir << "/project.json names no \"startScene\"; give --scene NAME\n";
        return 2;
    }
    if (!content->hasScene(scene)) {
        err << "game: unknown scene \"" << scene << "\" (scenes: " << sceneList(*content) << ")\n";
        return 2;
    }

    std::optional<ScriptPlayer> script;
    if (!options.scriptFile.empty()) {
        try {
            script.emplace(loadScript(options.scriptFile));
        } catch (const ScriptError& e) {
            err << "game: bad script: " << e.what() << "\n";
            return 2;
        }
    }

    std::string prefsFile = options.prefsFile;
    if (prefsFile.empty()) {
        auto path = defaultPrefsPath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
        if (!path) {
            err << "game: no per-user data folder (neither XDG_DATA_HOME nor HOME is set); give --prefs FILE\n";
            return 2;
        }
        prefsFile = *path;
    }

    // On before the window, so what opening it logs (no audio device) is seen.
    platform::Log::enableConsole(true);
    std::unique_ptr<window::Host> host;
    if (options.window) {
        std::string error;
        host = window::Host::open(kWindowWidth, kWindowHeight, "Shooter", error);
        if (!host) {
            platform::Log::enableConsole(false);
            err << "game: --window: " << error << "\n";
            return 2;
        }
    }

    // A store that cannot be made is logged by Prefs and the game goes on with values in memory;
    // one that is refused (not a store, still locked) is never touched, so the game stops.
    const platform::StoreOpen store = platform::Prefs::openFile(prefsFile);
    if (store.state == platform::StoreState::Refused) {
        platform::Log::enableConsole(false);
        err << "game: " << store.error << "\n";
        return 2;
    }

    connectHostServices();
    // An installed game's data folder is always there: screenshots and the ads' files are written to it.
    if (const std::string data = platform::Application::persistentDataPath(); !platform::FileSystem::createDirectory(data))
        platform::Log::warning("The data folder " + data + " could not be made; files written there are lost");
    World& world = World::get();
    auto clock = std::make_shared<platform::ManualClock>();
    // A window played by hand runs on real time; scripted or counted runs stay frame-exact.
    const bool realTime = host && !script && !options.frames;
    if (realTime) world.setClock(std::make_shared<platform::SteadyClock>());
    else world.setClock(clock);
    world.setContent(content);
    if (!world.loadSceneNow(scene)) {
        platform::Prefs::close();
        err << "game: scene \"" << scene << "\" could not be loaded\n";
        return 2;
    }

    const double frameLength = 1.0 / kFrameRate;
    std::int64_t frames = 0;
    const int refresh = host ? std::max(host->refreshRate(), 1) : kFrameRate;
    while (!world.hasQuit() && (!options.frames || frames < *options.frames)) {
        const auto frameStart = std::chrono::steady_clock::now();
        // Closing the window quits as the game's own quit does.
        if (host && !host->pollEvents()) world.requestQuit();
        if (script) {
            try {
                script->beforeFrame();
            } catch (const ScriptError& e) {
                // A line that names a widget the scene does not show.
                world.clear();
                platform::Prefs::close();
                platform::Log::enableConsole(false);
                err << "game: bad script: " << e.what() << "\n";
                return 2;
            }
        }
        if (world.frameCount() > 0) clock->advance(frameLength);
        if (!options.screenshotFile.empty() && frames + 1 == *options.frames)
            platform::Application::captureScreenshot(options.screenshotFile);
        world.step();
        if (host) host->present();
        // Without a swap that waits for the display, a real-time window keeps to its rate.
        if (realTime) std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1000000 / refresh));
        ++frames;
    }
    if (host) {
        const auto& s = host->stats();
        platform::Log::info(fmt::format("Window: {} frames drawn, {:.2f} ms a frame on average, worst {:.2f} ms ({})",
                                        s.frames, s.meanMs(), s.worstMs, host->renderer()));
        platform::Log::info("Window sound: " + host->sound());
    }
    // Stopping after --frames is the system ending a backgrounded app: no quit steps run, and
    // what the game saved so far stays as it is (each write is already durable).
    if (!world.hasQuit()) world.clear();
    host.reset();
    platform::Prefs::close();
    platform::Log::enableConsole(false);
    return 0;
}

int dumpPrefs(const std::string& file, std::ostream& out, std::ostream& err) {
    std::string error;
    const auto lines = platform::Prefs::dumpFile(file, &error);
    if (!error.empty()) {
        err << "game: " << error << "\n";
        return 2;
    }
    for (const auto& line : lines) out << line << "\n";
    return 0;
}

int runMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    ParsedArgs parsed = parseArgs(args);
    if (!parsed.ok()) {
        err << "game: " << parsed.error << "\n" << usage();
        return 2;
    }
    Options& options = parsed.options;
    switch (options.command) {
        case Command::Help: out << usage(); return 0;
        case Command::PrefsDump: return dumpPrefs(options.prefsDumpFile, out, err);
        case Command::Run: break;
    }
    if (options.contentDir.empty()) options.contentDir = SHOOTER_DEFAULT_CONTENT;
    return runGame(options, err);
}

}  // namespace app
