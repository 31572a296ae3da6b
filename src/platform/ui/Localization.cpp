/*
 * Holds one key-to-text table per language and supplies the current language's text to labels.
 * Tables come from code, from a given folder or, on first use, from the content folder; all live
 * in the state shared through state(). The language is resolved lazily from the saved preference
 * until setLanguage picks one. setLanguage then has the active Localize components write their
 * labels again, each through Get.
 */
#include "platform/ui/Localization.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Content.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/World.h"
#include "platform/ui/Label.h"

namespace platform::ui {

namespace {

constexpr const char* kDefaultLanguage = "us";
constexpr const char* kLanguagePref = "setCurrentSelectLanguage";

// `resolved` means `language` can be used as it is. `chosen` means it came from setLanguage, so
// tables loaded later do not reopen the question.
struct LocState {
    std::map<std::string, std::map<std::string, std::string>> tables;
    bool tablesGiven = false;  // loaded from a folder or given in code
    bool contentTried = false;
    std::string language;
    bool resolved = false;
    bool chosen = false;  // set through setLanguage
};

LocState& state() {
    static LocState s;
    return s;
}

// Tries the content folder at most once, and not at all once tables were given: a setTable call
// before the first lookup keeps the content tables from loading.
void ensureTables() {
    LocState& s = state();
    if (s.tablesGiven || s.contentTried) return;
    s.contentTried = true;
    const Content* c = World::get().content();
    if (!c || c->folder().empty()) return;
    const auto dir = std::filesystem::path(c->folder()) / "localization";
    if (std::filesystem::is_directory(dir)) Localization::loadFolder(dir.string());
}

// A new table may be the one the saved preference names. If "de" was saved but only "us" loaded,
// the language is "us" until a "de" table arrives and the next language() call resolves again.
void tablesChanged() {
    LocState& s = state();
    s.tablesGiven = true;
    if (!s.chosen) s.resolved = false;
}

}  // namespace

// Walks the bytes once, with `quoted` telling whether commas and line breaks are text. A doubled
// quote inside quotes stands for one. A quote opens a quoted field only at the field's start;
// later it is plain text.
std::optional<std::vector<std::vector<std::string>>> parseCsv(std::string_view text, std::string* error) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    bool fieldStarted = false;
    std::size_t i = 0;
    // Left in, the byte order mark would become part of the first field and the header row would
    // not be recognised.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") i = 3;
    auto endField = [&] {
        row.push_back(std::move(field));
        // A moved-from string has no guaranteed content, so it is cleared before reuse.
        field.clear();
        fieldStarted = false;
    };
    auto endRow = [&] {
        endField();
        // A blank line is no row.
        if (!(row.size() == 1 && row[0].empty())) rows.push_back(std::move(row));
        row.clear();
    };
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field.push_back('"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field.push_back(c);
            }
            continue;
        }
        if (c == '"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == ',') {
            endField();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // CRLF ends the row at the '\n'.
        } else if (c == '\n') {
            endRow();
        } else {
            field.push_back(c);
            fieldStarted = true;
        }
    }
    if (quoted) {
        if (error) *error = "a quoted field is not closed";
        return std::nullopt;
    }
    // Ends a last row that has no newline. For "a," the row already holds "a" and gets an empty
    // second field.
    if (fieldStarted || !field.empty() || !row.empty()) endRow();
    return rows;
}

// --- the system ---------------------------------------------------------------------

// Found among the objects active in the hierarchy, so components woken before it in the same
// scene load already see it.
Localization* Localization::instance() { return World::get().findFirst<Localization>(); }

// Falls back to the key itself. Without a localisation system in the scene this is silent; a
// missing key is warned about once per language and key.
std::string Localization::Get(const std::string& key) {
    if (!isPresent()) return key;
    const std::string& lang = language();
    const auto* t = table(lang);
    if (t) {
        auto it = t->find(key);
        if (it != t->end()) return it->second;
    }
    Log::once("localization:" + lang + ":" + key, LogLevel::Warning,
              "Localization key \"" + key + "\" is missing in \"" + lang + "\"");
    return key;
}

const std::string& Localization::language() {
    LocState& s = state();
    ensureTables();
    if (!s.resolved) {
        const std::string saved = Prefs::getString(kLanguagePref);
        // The preference counts only if it has a table. The default is taken unchecked, so with no
        // tables at all Get answers with keys. setLanguage does not write this preference.
        s.language = s.tables.count(saved) ? saved : kDefaultLanguage;
        s.resolved = true;
    }
    return s.language;
}

bool Localization::setLanguage(const std::string& code) {
    if (!isPresent()) {
        Log::warning("Localization: no localisation system in the scene; the language stays \"" + language() + "\"");
        return false;
    }
    ensureTables();
    LocState& s = state();
    if (!s.tables.count(code)) {
        Log::warning("Localization: no table \"" + code + "\"");
        return false;
    }
    s.language = code;
    s.resolved = true;
    s.chosen = true;
    // The new language must be stored before this loop, since Apply reads it through Get. Disabled
    // components are skipped and catch up in OnEnable.
    for (Localize* l : World::get().findAll<Localize>())
        if (l->isActiveAndEnabled()) l->Apply();
    return true;
}

std::vector<std::string> Localization::languages() {
    ensureTables();
    std::vector<std::string> out;
    for (const auto& [code, t] : state().tables) out.push_back(code);
    return out;
}

bool Localization::hasTable(const std::string& code) {
    ensureTables();
    return state().tables.count(code) != 0;
}

// Builds the table aside and stores it only when each row is good, so a failed load leaves an
// earlier table for the same code untouched. Labels already shown keep their text until their
// Localize applies again.
bool Localization::loadCsv(const std::string& code, std::string_view csv, const std::string& source) {
    std::string error;
    const auto rows = parseCsv(csv, &error);
    if (!rows) {
        Log::error("Localization " + source + ": " + error);
        return false;
    }
    if (code.empty()) {
        Log::error("Localization " + source + ": no language code");
        return false;
    }
    std::map<std::string, std::string> table;
    for (std::size_t r = 0; r < rows->size(); ++r) {
        const auto& row = (*rows)[r];
        if (r == 0 && row.size() == 2 && row[0] == "key" && row[1] == "text") continue;
        if (row.size() != 2 || row[0].empty()) {
            // The number counts parsed rows, from 1 and with the header included; blank lines are
            // not counted.
            Log::error("Localization " + source + ": row " + std::to_string(r + 1) +
                       " must be a key and its text");
            return false;
        }
        if (!table.emplace(row[0], row[1]).second) {
            Log::error("Localization " + source + ": key \"" + row[0] + "\" appears twice");
            return false;
        }
    }
    state().tables[code] = std::move(table);
    tablesChanged();
    return true;
}

bool Localization::loadFolder(const std::string& dir) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".csv") files.push_back(e.path());
    if (ec) {
        Log::error("Localization: cannot read " + dir);
        return false;
    }
    // Directory order is unspecified; sorting makes loading and its error messages repeatable.
    std::sort(files.begin(), files.end());
    bool ok = true;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        // loadCsv stands before `&& ok` so that it still runs after an earlier file has failed.
        // The file name without its extension is the language code: "us.csv" fills "us".
        ok = loadCsv(f.stem().string(), ss.str(), f.string()) && ok;
    }
    // Also marks an empty folder as given, so the content folder is not tried afterwards.
    tablesChanged();
    return ok;
}

void Localization::setTable(const std::string& code, std::map<std::string, std::string> t) {
    state().tables[code] = std::move(t);
    tablesChanged();
}

// The pointer leads into the shared state and ends with reset().
const std::map<std::string, std::string>* Localization::table(const std::string& code) {
    ensureTables();
    auto it = state().tables.find(code);
    return it == state().tables.end() ? nullptr : &it->second;
}

// Clears the flags too, so the next lookup tries the content folder again and resolves the
// language anew.
void Localization::reset() { state() = LocState{}; }

// --- the localise component -----------------------------------------------------------

void Localize::fields(Fields& f) {
    Base::fields(f);
    f("key", key_);
}

void Localize::OnEnable() { Apply(); }

// Leaves the label's text alone when there is no localisation system or no key.
void Localize::Apply() {
    if (!Localization::isPresent() || key_.empty()) return;
    if (Label* label = getComponent<Label>()) label->setText(Localization::Get(key_));
}

std::string Localize::toString() const { return gameObject().name() + " (" + className() + ")"; }

}  // namespace platform::ui
