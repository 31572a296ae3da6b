#pragma once
// The application's services: quit, web links, screenshots, its folders and the platform kind.
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Android and iOS keep data in the persistent folder; the sandboxed kind only in its documents
// folder; the desktop build answers Other.
enum class PlatformKind { Android, IOS, Sandboxed, Other };

class Application {
public:
    // Ends the application at the end of this frame (quit steps first, then the saved preferences).
    static void quit();

    // Hands the address to the system's link opener as one argument, never through a shell.
    // Only "http://", "https://" and "market://" followed by at least one character, in printable
    // ASCII without spaces, are accepted; anything else is refused with a log. Answers whether
    // the address was handed on.
    static bool openURL(const std::string& address);
    static bool isAcceptedURL(const std::string& address);

    // Writes the frame being rendered to `path` as a PNG at the end of this frame. Failures are
    // logged.
    static void captureScreenshot(const std::string& path);

    // A writable per-user folder and the application's data folder, "/" separators.
    static std::string persistentDataPath();
    static std::string dataPath();
    static PlatformKind platform();
    // Always false in the built game.
    static bool isEditor() { return false; }

    // --- host and tests ---
    // Every accepted address of this process, in order (also with an opener installed).
    static const std::vector<std::string>& openedURLs();
    // Without an opener (headless) accepted addresses are logged and recorded only.
    using Opener = std::function<bool(const std::string&)>;
    static void hostSetURLOpener(Opener opener);
    // The desktop's opener: runs xdg-open with the address as its only argument.
    static bool systemOpenURL(const std::string& address);
    static void hostSetPersistentDataPath(std::string path);
    static void hostSetDataPath(std::string path);
    static void hostSetPlatform(PlatformKind kind);
    // The end-of-frame step: carries out the screenshots asked for so far.
    static void endOfFrame();
};

}  // namespace platform
