/*
 * Turns the argument list into Options or an error text, and builds the help for the same options.
 * parseArgs and usage both read the one table in optionTable, so a new row is parsed and
 * documented at once; the `prefs` form and `--help` are handled in parseArgs itself. Parsing stops
 * at the first error, and the options gathered until then are returned with it, so callers must
 * ask ok() before using them.
 */
#include "Cli.h"

#include <filesystem>
#include <functional>
#include <ostream>
#include <set>

#include "Script.h"
#include "platform/Text.h"

namespace app {

namespace {

// A null valueName also steers the parser: such an option refuses "=value", and its apply gets an
// empty string.
struct OptionSpec {
    const char* name;
    const char* valueName;  // none: a switch without a value
    const char* help;
    // Stores the value; answers an error text, empty when the value is good.
    std::function<std::string(Options&, const std::string&)> apply;
};

std::string needText(const std::string& option, const std::string& value, const char* what) {
    return value.empty() ? option + " needs " + what : std::string();
}

// Built once and kept for the whole run, so the pointers findOption hands out stay valid.
const std::vector<OptionSpec>& optionTable() {
    static const std::vector<OptionSpec> table{
        {"--content", "DIR", "content folder (default: the shipped content)",
         [](Options& o, const std::string& v) {
             o.contentDir = v;
             return needText("--content", v, "a folder");
         }},
        {"--prefs", "FILE", "saved-preferences file (default: a per-user data folder)",
         [](Options& o, const std::string& v) {
             o.prefsFile = v;
             return needText("--prefs", v, "a file");
         }},
        {"--scene", "NAME", "scene to start in (default: the project's start scene)",
         [](Options& o, const std::string& v) {
             o.scene = v;
             return needText("--scene", v, "a scene name");
         }},
        {"--script", "FILE", "input script to play (its lines are below)",
         [](Options& o, const std::string& v) {
             o.scriptFile = v;
             return needText("--script", v, "a file");
         }},
        {"--frames", "N", "stop after N frames (default: when the game quits)",
         [](Options& o, const std::string& v) {
             const auto n = platform::parseInt(v);
             // 0 is accepted and differs from an absent option: it stops the game before its first
             // frame.
             if (!n || *n < 0)
                 return "--frames needs a whole number of frames, 0 or more, not " + platform::quoted(v);
             o.frames = *n;
             return std::string();
         }},
        {"--window", nullptr, "play in a window with real input and sound (needs a display)",
         [](Options& o, const std::string&) {
             o.window = true;
             return std::string();
         }},
        {"--screenshot", "FILE", "write the last of --frames N frames as PNG",
         [](Options& o, const std::string& v) {
             o.screenshotFile = v;
             return needText("--screenshot", v, "a file");
         }},
    };
    return table;
}

const OptionSpec* findOption(const std::string& name) {
    for (const auto& spec : optionTable())
        if (name == spec.name) return &spec;
    return nullptr;
}

}  // namespace

std::string usage() {
    std::string text =
        "Usage: game [options]        run the game from its start scene (headless unless --window)\n"
        "       game prefs FILE       print every saved preference of FILE\n"
        "       game --help\n"
        "Options:\n";
    for (const auto& spec : optionTable()) {
        std::string left = std::string("  ") + spec.name + (spec.valueName ? std::string(" ") + spec.valueName : "");
        // Pads the left column to 20 characters, with at least one blank after a longer entry: "
        // --screenshot FILE" is 19 long and gets one.
        left.resize(std::max<std::size_t>(left.size() + 1, 20), ' ');
        text += left + spec.help + "\n";
    }
    text += "Script lines (one a line, \"#\" starts a comment):";
    for (const auto& c : scriptCommands()) text += " " + c.synopsis + ";";
    text.back() = '\n';
    return text;
}

ParsedArgs parseArgs(const std::vector<std::string>& args) {
    ParsedArgs result;
    Options& o = result.options;
    auto fail = [&](std::string message) {
        result.error = std::move(message);
        return result;
    };

    // Only a first argument of `prefs` selects the dump; further on, unless it is an option's
    // value, it is an unexpected argument.
    if (!args.empty() && args[0] == "prefs") {
        if (args.size() != 2 || args[1].empty() || args[1].starts_with("-"))
            return fail("prefs needs exactly one FILE");
        o.command = Command::PrefsDump;
        o.prefsDumpFile = args[1];
        return result;
    }

    std::set<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // No return here: the arguments after --help are still checked, so `--help --bogus` is an
        // error.
        if (arg == "--help" || arg == "-h") {
            o.command = Command::Help;
            continue;
        }
        std::string name = arg;
        std::optional<std::string> value;
        // Only the first "=" splits, so `--prefs=a=b` gives the value "a=b".
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        const OptionSpec* spec = findOption(name);
        if (!spec) {
            if (arg.starts_with("-")) return fail("unknown option " + platform::clipped(name));
            return fail("unexpected argument " + platform::quoted(arg));
        }
        // The name is kept without its value, so `--scene=a --scene b` counts as twice.
        if (!seen.insert(name).second) return fail(name + " is given twice");
        if (!spec->valueName) {
            if (value) return fail(name + " takes no value");
            value = "";
        } else if (!value) {
            if (i + 1 >= args.size()) return fail(name + " needs a value (" + spec->valueName + ")");
            // The next argument is taken whatever it looks like, and the step of i keeps the loop
            // from reading it as an option.
            value = args[++i];
        }
        if (auto error = spec->apply(o, *value); !error.empty()) return fail(error);
    }
    // Checked after the loop so that the two options may come in either order; runGame reads
    // *options.frames for a screenshot and relies on this.
    if (!o.screenshotFile.empty() && !o.frames) return fail("--screenshot needs --frames N");
    return result;
}

std::optional<std::string> defaultPrefsPath(const char* xdgDataHome, const char* home) {
    namespace fs = std::filesystem;
    // A relative XDG_DATA_HOME is invalid and is ignored, as the base-directory rules say.
    fs::path base;
    // A null, empty or relative first path falls through to the home folder; with neither, runGame
    // asks for --prefs.
    if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute()) base = xdgDataHome;
    else if (home && *home) base = fs::path(home) / ".local" / "share";
    else return std::nullopt;
    return (base / "shooter" / "prefs.sqlite").string();
}

}  // namespace app
