#pragma once
// Localisation: one table per language code (key -> UTF-8 text), read from the content folder's
// "localization/<code>.csv" on first use or given in code; a process-wide current language; and
// the scene's localisation system, whose presence the scene decides.
//
// CSV: an optional header row "key,text", then one row per key: the key and its text. Quoted
// fields may hold commas, doubled quotes and newlines. A file with a bad row loads nothing.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

namespace platform::ui {

// Rows of fields. Answers none (with the reason in `error`) for an unterminated quote.
std::optional<std::vector<std::vector<std::string>>> parseCsv(std::string_view text, std::string* error = nullptr);

// The scene's localisation system: present while one sits on an object active in the hierarchy.
// Without one a lookup answers the key, localise components leave their labels alone, and the
// language cannot be switched.
class Localization : public Behaviour {
    PLATFORM_COMPONENT(Localization, Behaviour)
public:
    static Localization* instance();
    static bool isPresent() { return instance() != nullptr; }

    // The text of `key` in the current language; the key itself when missing (logged once per
    // key) or when there is no localisation system.
    static std::string Get(const std::string& key);

    // At launch: the saved "setCurrentSelectLanguage" when it names a table, else "us".
    static const std::string& language();
    // Refused (false, with a warning) without a localisation system or without a table of that
    // name. Re-applies every enabled localise component on an active object, synchronously.
    static bool setLanguage(const std::string& code);

    // The table names, sorted.
    static std::vector<std::string> languages();
    static bool hasTable(const std::string& code);

    // --- tables ---
    // Replaces the table `code` with the rows of `csv`; `source` names it in error logs.
    static bool loadCsv(const std::string& code, std::string_view csv, const std::string& source);
    static bool loadFolder(const std::string& dir);
    static void setTable(const std::string& code, std::map<std::string, std::string> table);
    static const std::map<std::string, std::string>* table(const std::string& code);
    // Forgets tables and the current language (as a new process).
    static void reset();
};

// Puts the text of `key` in the current language on the label of its object when it becomes
// enabled, on every language change while enabled, and on Apply().
class Localize : public Behaviour {
    PLATFORM_COMPONENT(Localize, Behaviour)
public:
    void fields(Fields& f) override;
    void OnEnable() override;

    const std::string& key() const { return key_; }
    void setKey(const std::string& key) { key_ = key; }
    void Apply();
    // "<object name> (Localize)", for logs.
    std::string toString() const;

    static std::vector<Method> byName() { return {method("Apply", &Localize::Apply)}; }

private:
    std::string key_;
};

}  // namespace platform::ui
