/*
 * Parses an input script into steps and plays them into the game's input frame by frame. Each step
 * points at its row in the scriptCommands table, whose check runs while parsing and whose run is
 * called later by ScriptPlayer::beforeFrame. Bad words and numbers are therefore refused before
 * the script plays, while tap and drag look up their widget when they run, since that depends on
 * the scene at that moment. Actions for later frames go through later(), and waitFrames() holds
 * back the following lines.
 */
#include "Script.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/GameObject.h"
#include "platform/Text.h"
#include "platform/input/Input.h"
#include "platform/World.h"
#include "platform/ui/Pointer.h"
#include "platform/ui/UiRoot.h"
#include "platform/ui/WidgetCollider.h"

namespace app {

namespace {

using platform::InputFeed;
using platform::TouchPhase;

std::optional<TouchPhase> touchPhase(const std::string& w) {
    if (w == "down") return TouchPhase::Began;
    if (w == "move") return TouchPhase::Moved;
    if (w == "up") return TouchPhase::Ended;
    if (w == "cancel") return TouchPhase::Canceled;
    return std::nullopt;
}

std::optional<bool> upDown(const std::string& w) {
    if (w == "down") return true;
    if (w == "up") return false;
    return std::nullopt;
}

std::string oneOf(const std::string& w, const char* choices) { return platform::quoted(w) + " is not one of " + choices; }

// The host contact of taps and drags, apart from the ones "touch" lines name.
constexpr int kWidgetContact = 90;

std::string pathOf(const platform::GameObject& o) {
    return o.parent() ? pathOf(*o.parent()) + "/" + o.name() : o.name();
}

// The screen point at the centre of the widget's hit box, when the widget would get a touch there.
glm::vec2 widgetCentre(const ScriptPlayer& p, const ScriptStep& s) {
    const std::string& path = s.word(0);
    // Only builds the error; the lines below throw it.
    auto fail = [&](const std::string& what) { return ScriptError(p.file(), s.line, s.command->name + " " + path + ": " + what); };
    platform::GameObject* o = platform::GameObject::find(path);
    if (!o) throw fail("no active object of that name");
    auto* collider = o->getComponent<platform::ui::WidgetCollider>();
    if (!collider || !collider->enabled()) throw fail("no enabled hit box");
    const platform::ui::UiRoot* root = platform::ui::UiRoot::of(*o);
    const auto box = collider->box();
    if (!root || !box) throw fail("not under a UI root");
    const glm::vec2 screen = root->uiToScreen((box->min + box->max) * 0.5f);
    platform::GameObject* hit = platform::ui::hitTest(screen);
    // The object itself must be the one hit, so a widget under a dialog fails with the dialog's
    // path instead of the tap landing on the dialog.
    if (hit != o) throw fail("covered by \"" + (hit ? pathOf(*hit) : std::string("nothing")) + "\"");
    return screen;
}

}  // namespace

// Steps keep pointers to these rows, so the table must live as long as any script. Each row holds
// the name, argument kinds, synopsis, run and an optional check.
const std::vector<ScriptCommand>& scriptCommands() {
    static const std::vector<ScriptCommand> table{
        {"wait", {ScriptArg::Count}, "wait FRAMES",
         [](ScriptPlayer& p, const ScriptStep& s) { p.waitFrames(s.count(0)); }},
        {"quit", {}, "quit", [](ScriptPlayer& p, const ScriptStep&) { p.requestQuit(); }},
        {"touch", {ScriptArg::Word, ScriptArg::Int, ScriptArg::Float, ScriptArg::Float}, "touch down|move|up|cancel CONTACT X Y",
         [](ScriptPlayer&, const ScriptStep& s) {
             // The check below has already refused other words, so there is a phase to read.
             InputFeed::touch(s.count(1), *touchPhase(s.word(0)), s.number(2), s.number(3));
         },
         [](const ScriptStep& s) { return touchPhase(s.word(0)) ? "" : oneOf(s.word(0), "down, move, up, cancel"); }},
        {"key", {ScriptArg::Word, ScriptArg::Word}, "key down|up NAME",
         [](ScriptPlayer&, const ScriptStep& s) { InputFeed::key(s.word(1), *upDown(s.word(0))); },
         [](const ScriptStep& s) -> std::string {
             if (!upDown(s.word(0))) return oneOf(s.word(0), "down, up");
             if (!platform::keyCodeFromName(s.word(1))) return "unknown key " + platform::quoted(s.word(1));
             return "";
         }},
        {"mouse", {ScriptArg::Float, ScriptArg::Float}, "mouse X Y",
         [](ScriptPlayer&, const ScriptStep& s) { InputFeed::mouseMove(s.number(0), s.number(1)); }},
        {"mousebutton", {ScriptArg::Int, ScriptArg::Word}, "mousebutton BUTTON down|up",
         [](ScriptPlayer&, const ScriptStep& s) { InputFeed::mouseButton(s.count(0), *upDown(s.word(1))); },
         [](const ScriptStep& s) -> std::string {
             if (s.count(0) < 0 || s.count(0) > 2) return "button " + std::to_string(s.count(0)) + " is not 0, 1 or 2";
             return upDown(s.word(1)) ? "" : oneOf(s.word(1), "down, up");
         }},
        {"button", {ScriptArg::Word, ScriptArg::Word}, "button NAME down|up",
         [](ScriptPlayer&, const ScriptStep& s) { InputFeed::button(s.word(0), *upDown(s.word(1))); },
         [](const ScriptStep& s) { return upDown(s.word(1)) ? "" : oneOf(s.word(1), "down, up"); }},
        {"tap", {ScriptArg::Word}, "tap PATH",
         [](ScriptPlayer& p, const ScriptStep& s) {
             const glm::vec2 at = widgetCentre(p, s);
             InputFeed::touchDown(kWidgetContact, at.x, at.y);
             // Put down in frame F, the contact goes up in F+1, and the wait of 2 lets the next
             // line run in F+2.
             p.later(1, [at] { InputFeed::touchUp(kWidgetContact, at.x, at.y); });
             p.waitFrames(2);
         }},
        {"drag", {ScriptArg::Word, ScriptArg::Float, ScriptArg::Float, ScriptArg::Count}, "drag PATH DX DY FRAMES",
         [](ScriptPlayer& p, const ScriptStep& s) {
             const glm::vec2 from = widgetCentre(p, s);
             const glm::vec2 by(s.number(1), s.number(2));
             const int frames = s.count(3);
             InputFeed::touchDown(kWidgetContact, from.x, from.y);
             for (int i = 1; i <= frames; ++i) {
                 // FRAMES is at least 1 by the check, so the divisor is never zero. `drag P 30 0
                 // 3` moves by 10, 20 and 30 in frames F+1 to F+3, lifts in F+4 and lets the next
                 // line run in F+5.
                 const glm::vec2 at = from + by * (static_cast<float>(i) / static_cast<float>(frames));
                 p.later(i, [at] { InputFeed::touchMove(kWidgetContact, at.x, at.y); });
             }
             const glm::vec2 to = from + by;
             p.later(frames + 1, [to] { InputFeed::touchUp(kWidgetContact, to.x, to.y); });
             p.waitFrames(frames + 2);
         },
         [](const ScriptStep& s) { return s.count(3) > 0 ? "" : std::string("FRAMES must be 1 or more"); }},
    };
    return table;
}

ScriptError::ScriptError(const std::string& file, int line, const std::string& what)
    : std::runtime_error(line > 0 ? file + ":" + std::to_string(line) + ": " + what : file + ": " + what),
      file_(file),
      line_(line) {}

namespace {

// Splits at white space with no quoting, so an argument cannot hold a blank; the carriage return
// of a CRLF line end is dropped as well.
std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::string knownCommands() {
    std::string out;
    for (const auto& c : scriptCommands()) out += (out.empty() ? "" : ", ") + c.name;
    return out;
}

const char* kindText(ScriptArg kind) {
    switch (kind) {
        case ScriptArg::Count: return "a whole number, 0 or more";
        case ScriptArg::Int: return "a whole number";
        case ScriptArg::Float: return "a number";
        case ScriptArg::Word: return "a word";
    }
    return "";
}

// Count and Int differ only in the sign: "-1" is a good Int and no Count. The kind decides what is
// stored, so a command must read each argument as its row declares it.
std::optional<ScriptValue> parseValue(ScriptArg kind, const std::string& text) {
    switch (kind) {
        case ScriptArg::Count:
            if (auto n = platform::parseInt(text); n && *n >= 0) return ScriptValue(*n);
            return std::nullopt;
        case ScriptArg::Int:
            if (auto n = platform::parseInt(text)) return ScriptValue(*n);
            return std::nullopt;
        case ScriptArg::Float:
            // A position or a distance: "nan" and "inf" are no place on the screen.
            if (auto f = platform::parseFloat(text); f && std::isfinite(*f)) return ScriptValue(*f);
            return std::nullopt;
        case ScriptArg::Word: return ScriptValue(text);
    }
    return std::nullopt;
}

}  // namespace

// Throws at the first bad line, so a script is returned whole or not at all.
Script parseScript(std::string_view text, const std::string& file) {
    Script script;
    script.file = file;
    int lineNo = 0;
    std::size_t pos = 0;
    // pos may equal the size: a text ending in a line break yields one more empty line, which is
    // skipped, and then pos passes the size and ends the loop.
    while (pos <= text.size()) {
        auto end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        // A "#" cuts the line even inside a word, so no argument can hold one.
        if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const auto w = words(line);
        if (w.empty()) continue;

        const ScriptCommand* command = nullptr;
        for (const auto& c : scriptCommands())
            if (c.name == w[0]) command = &c;
        if (!command)
            throw ScriptError(file, lineNo,
                              "unknown command " + platform::quoted(w[0]) + " (commands: " + knownCommands() + ")");
        // Must come before the loop below, which reads w[i + 1] for every declared argument.
        if (w.size() - 1 != command->args.size())
            throw ScriptError(file, lineNo,
                              command->name + " takes " + std::to_string(command->args.size()) + " argument" +
                                  (command->args.size() == 1 ? "" : "s") + " (" + command->synopsis + ")");
        ScriptStep step;
        step.command = command;
        step.line = lineNo;
        for (std::size_t i = 0; i < command->args.size(); ++i) {
            auto value = parseValue(command->args[i], w[i + 1]);
            if (!value)
                throw ScriptError(file, lineNo,
                                  command->name + ": " + platform::quoted(w[i + 1]) + " is not " + kindText(command->args[i]) +
                                      " (" + command->synopsis + ")");
            step.args.push_back(std::move(*value));
        }
        // Runs once every argument has its declared kind, so a check can read them without testing
        // that.
        if (command->check)
            if (const std::string problem = command->check(step); !problem.empty())
                throw ScriptError(file, lineNo, command->name + ": " + problem + " (" + command->synopsis + ")");
        script.steps.push_back(std::move(step));
    }
    return script;
}

Script loadScript(const std::string& path) {
    // A folder opens and reads as an empty script; a FIFO or a device may never end.
    std::error_code ec;
    // The error code keeps status from throwing; a missing file passes both tests and fails at the
    // open.
    const auto st = std::filesystem::status(path, ec);
    if (std::filesystem::is_directory(st)) throw ScriptError(path, 0, "is a folder, not a script file");
    if (std::filesystem::exists(st) && !std::filesystem::is_regular_file(st))
        throw ScriptError(path, 0, "is not a regular file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError(path, 0, "cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    return parseScript(ss.str(), path);
}

ScriptPlayer::ScriptPlayer(Script script) : script_(std::move(script)) {}

// The number counts calls of beforeFrame: scheduled from a step, 1 means the next call.
void ScriptPlayer::later(int frames, std::function<void()> action) { later_.emplace_back(frames, std::move(action)); }

// Call once per frame, before the world steps. Due actions go first, so a contact is lifted before
// the frame's new lines run; then lines run until one waits.
void ScriptPlayer::beforeFrame() {
    // Taken out first: an action may schedule more.
    std::vector<std::function<void()>> due;
    for (auto it = later_.begin(); it != later_.end();) {
        if (--it->first <= 0) {
            due.push_back(std::move(it->second));
            it = later_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& action : due) action();
    // Lines without a wait all run in the same frame, and `wait 0` does not end it.
    while (waitFrames_ == 0 && next_ < script_.steps.size()) {
        const ScriptStep& step = script_.steps[next_++];
        step.command->run(*this, step);
    }
    // This frame counts as the first one waited: `wait 3` in frame F leaves 2, and the next line
    // runs in F+3.
    if (waitFrames_ > 0) --waitFrames_;
}

// Only asks the world to quit; the lines after "quit" still run in this call until one waits.
void ScriptPlayer::requestQuit() { platform::World::get().requestQuit(); }

}  // namespace app
