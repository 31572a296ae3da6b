#pragma once
// Input scripts for the headless game: one command a line, "#" starts a comment.
//   wait FRAMES                      let FRAMES frames run before the next line
//   quit                             ask the game to quit (it does at the end of the next frame)
//   touch down|move|up|cancel CONTACT X Y   a finger on the screen (pixels, origin lower left)
//   key down|up NAME                 a keyboard key ("Space", "Q", "Alpha1", "LeftControl")
//   mouse X Y                        move the mouse pointer
//   mousebutton BUTTON down|up       0 primary, 1 secondary, 2 middle
//   button NAME down|up              hold or release a named button ("Fire2")
//   tap PATH                         a touch down and up at the centre of that widget's hit box
//                                    (an active object found by name or "a/b" path); two frames
//   drag PATH DX DY FRAMES           a touch from that centre moved by (DX, DY) pixels over FRAMES
//                                    frames, then lifted; FRAMES + 2 frames
// A tap or drag on a missing, hidden or covered widget is an error naming the line and the path.
// Input lines take effect in the next frame's input step.
// Commands live in one table (name, argument kinds, action); a new kind of line is one entry.
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace app {

class ScriptPlayer;
struct ScriptStep;

enum class ScriptArg { Count, Int, Float, Word };  // Count: a whole number, 0 or more

using ScriptValue = std::variant<int, float, std::string>;

struct ScriptCommand {
    std::string name;
    std::vector<ScriptArg> args;
    std::string synopsis;  // "wait FRAMES"
    std::function<void(ScriptPlayer&, const ScriptStep&)> run;
    // Optional check of the parsed arguments: an error text, or empty when the line is good.
    std::function<std::string(const ScriptStep&)> check = nullptr;
};

// Every command a script line can name.
const std::vector<ScriptCommand>& scriptCommands();

struct ScriptStep {
    const ScriptCommand* command = nullptr;
    std::vector<ScriptValue> args;
    int line = 0;

    int count(std::size_t i) const { return std::get<int>(args.at(i)); }
    float number(std::size_t i) const { return std::get<float>(args.at(i)); }
    const std::string& word(std::size_t i) const { return std::get<std::string>(args.at(i)); }
};

struct Script {
    std::string file;
    std::vector<ScriptStep> steps;
};

// "<file>:<line>: <what>"; line 0 when the file itself cannot be read.
class ScriptError : public std::runtime_error {
public:
    ScriptError(const std::string& file, int line, const std::string& what);
    const std::string& file() const { return file_; }
    int line() const { return line_; }

private:
    std::string file_;
    int line_;
};

// Throws ScriptError for the first bad line.
Script parseScript(std::string_view text, const std::string& file);
Script loadScript(const std::string& path);

// Plays a script against the world, one frame at a time.
class ScriptPlayer {
public:
    explicit ScriptPlayer(Script script);

    // Runs the lines due before the next frame: up to the next wait, or to the end.
    void beforeFrame();
    bool finished() const { return next_ >= script_.steps.size() && waitFrames_ == 0; }

    // --- what commands do ---
    void waitFrames(int frames) { waitFrames_ = frames; }
    void requestQuit();
    // Runs `action` before the frame `frames` frames from now (1: the next one).
    void later(int frames, std::function<void()> action);
    const std::string& file() const { return script_.file; }

private:
    Script script_;
    std::size_t next_ = 0;
    int waitFrames_ = 0;
    std::vector<std::pair<int, std::function<void()>>> later_;
};

}  // namespace app
