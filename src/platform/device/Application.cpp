/*
 * Provides the application-level services on top of one resettable state object. Links are
 * checked, recorded and then passed to an installed opener, if there is one. Screenshot requests
 * are only queued when made; endOfFrame writes them, so it has to run after the frame is drawn.
 * Folder paths come from host settings first and fall back to defaults.
 */
#include "platform/device/Application.h"

#include <cstdlib>
#include <optional>

#include <spawn.h>
#include <sys/wait.h>

#include "platform/Content.h"
#include "platform/Log.h"
#include "platform/Process.h"
#include "platform/World.h"
#include "platform/device/FileSystem.h"
#include "platform/device/Png.h"
#include "platform/device/ScreenCapture.h"

extern char** environ;

namespace platform {
namespace {

struct AppState {
    std::vector<std::string> opened;
    Application::Opener opener;
    // Unset and empty differ for both paths: an empty path set by the host is returned as it is.
    std::optional<std::string> persistentPath;
    std::optional<std::string> dataPath;
    PlatformKind platform = PlatformKind::Other;
    std::vector<std::string> screenshots;
};

AppState& state() {
    static AppState s;
    return s;
}

ResetHook appReset("Application", [] { state() = AppState{}; });

std::string defaultPersistentPath() {
    // A variable that is set but empty counts as unset, otherwise the path would start at the
    // root.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/shooter";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/shooter";
    return "./persistent";
}

// Control characters would end a log line or smuggle a second argument; show them as '?'.
std::string printable(const std::string& s) {
    std::string out = s;
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) c = '?';
    }
    return out;
}

}  // namespace

void Application::quit() { World::get().requestQuit(); }

bool Application::isAcceptedURL(const std::string& address) {
    static const char* const schemes[] = {"http://", "https://", "market://"};
    bool schemeOk = false;
    for (const char* scheme : schemes) {
        const std::string s(scheme);
        if (address.size() > s.size() && address.compare(0, s.size(), s) == 0) schemeOk = true;
    }
    if (!schemeOk) return false;
    for (char c : address) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7f) return false;
    }
    return true;
}

bool Application::openURL(const std::string& address) {
    if (!isAcceptedURL(address)) {
        // Only the refused address needs printable; an accepted one cannot contain control
        // characters.
        Log::warning("Open URL refused: \"" + printable(address) + "\"");
        return false;
    }
    AppState& s = state();
    // Recorded before the opener runs, so an address whose opening fails is listed too.
    s.opened.push_back(address);
    if (!s.opener) {
        Log::info("Open URL: " + address);
        return true;
    }
    if (!s.opener(address)) {
        Log::warning("Open URL failed: " + address);
        return false;
    }
    return true;
}

bool Application::systemOpenURL(const std::string& address) {
    if (!isAcceptedURL(address)) return false;
    // argv takes pointers to mutable characters, hence the local copies, which must outlive the
    // spawn call.
    std::string program = "xdg-open";
    std::string arg = address;
    char* argv[] = {program.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    // Blocks until xdg-open exits, which also reaps the child so that no zombie remains.
    if (waitpid(pid, &status, 0) < 0) return false;
    // Only a normal exit with code 0 counts as success; death by a signal does not.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Application::captureScreenshot(const std::string& path) {
    if (path.empty()) {
        Log::warning("Screenshot refused: no file name");
        return;
    }
    state().screenshots.push_back(path);
}

void Application::endOfFrame() {
    std::vector<std::string> paths;
    // The swap empties the queue before any work, so a failed screenshot is not retried, and a
    // request arriving during the loop waits for the next call.
    paths.swap(state().screenshots);
    for (const auto& path : paths) {
        const auto image = ScreenCapture::captureScreen();
        if (!image) {
            Log::warning("Screenshot not written: the frame could not be read (" + path + ")");
            continue;
        }
        const auto bytes = encodePng(*image);
        // An empty result from the encoder is treated as a failure, so no empty file is written.
        if (bytes.empty() || !FileSystem::writeAllBytes(path, bytes))
            Log::warning("Screenshot not written: " + path);
    }
}

std::string Application::persistentDataPath() {
    // The default is worked out once and stored, so later changes to the environment have no
    // effect until the state is reset.
    if (!state().persistentPath) state().persistentPath = defaultPersistentPath();
    return *state().persistentPath;
}

std::string Application::dataPath() {
    if (state().dataPath) return *state().dataPath;
    // Not stored, unlike the persistent path, so the answer follows the content that is current at
    // the call.
    if (const Content* c = World::get().content(); c && !c->folder().empty()) return c->folder();
    return ".";
}

PlatformKind Application::platform() { return state().platform; }

const std::vector<std::string>& Application::openedURLs() { return state().opened; }

// Passing an empty function removes the opener, and openURL goes back to logging and recording
// only.
void Application::hostSetURLOpener(Opener opener) { state().opener = std::move(opener); }

void Application::hostSetPersistentDataPath(std::string path) { state().persistentPath = std::move(path); }

void Application::hostSetDataPath(std::string path) { state().dataPath = std::move(path); }

void Application::hostSetPlatform(PlatformKind kind) { state().platform = kind; }

}  // namespace platform
