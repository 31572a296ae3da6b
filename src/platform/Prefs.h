#pragma once
// Saved preferences: typed values under case-sensitive string keys. Memory holds the truth, so
// every read answers the last write at once; the stored copy (SQLite, or memory in tests) gets
// the changes in one transaction per store, so values written together are kept or lost together.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

enum class PrefType { Int, Float, String };

// "int", "float" or "string".
const char* toString(PrefType type);

// The alternatives are in PrefType's order.
using PrefValue = std::variant<int, float, std::string>;

struct PrefEntry {
    std::string key;
    PrefValue value;

    PrefType type() const { return static_cast<PrefType>(value.index()); }
    // Floats compare as floats (NaN differs from itself, -0 equals 0); compare bits where that matters.
    bool operator==(const PrefEntry&) const = default;
};

// How Prefs::openFile ended.
enum class StoreState {
    Writable,    // the file is read and every store reaches it
    ReadOnly,    // the file is read but cannot be written: the game runs without saving
    MemoryOnly,  // no file could be used or made: values live in memory (logged)
    Refused,     // the path is not one of our stores, or stays locked: nothing touched, nothing logged
};

struct StoreOpen {
    StoreState state = StoreState::MemoryOnly;
    std::string error;  // Refused: what is wrong, naming the file
    explicit operator bool() const { return state == StoreState::Writable || state == StoreState::ReadOnly; }
};

class Prefs {
public:
    // --- What the game calls. A set replaces both the value and the type.
    static void setInt(std::string_view key, int value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
    // The default is answered when the key is absent or holds another type.
    static int getInt(std::string_view key, int def = 0);
    static float getFloat(std::string_view key, float def = 0.0f);
    static std::string getString(std::string_view key, std::string_view def = {});
    static bool hasKey(std::string_view key);
    static std::optional<PrefType> typeOf(std::string_view key);
    static void deleteKey(std::string_view key);
    static void deleteAll();
    // Stores every change made since the last store, now.
    static void save();

    // --- What the engine calls.
    // Opens (or creates, with its folders) a SQLite store and loads it. The current store is closed
    // first, as by close(). Only a regular file that SQLite finds damaged, or that is no database at
    // all, is renamed to "<path>.corrupt-<n>" (an error is logged and a fresh store starts). A whole
    // database that is not a store, anything that is not a regular file, and a store still locked
    // by another program after the busy wait are refused and left alone. A store that cannot be
    // written is read and the game runs without saving (one warning). Rows that hold no valid value
    // are skipped with one warning.
    static StoreOpen openFile(const std::string& path);
    // How long one connection waits for another program's lock: at open and close, and (shorter)
    // at each frame's store, whose changes otherwise stay pending for the next frame.
    static void setBusyWait(int openMilliseconds, int frameMilliseconds);
    // Starts an empty in-memory store (the state before any openFile). The current one is closed first.
    static void useMemory();
    // End of every frame: stores what changed since the last store, in one transaction. Does nothing
    // when nothing changed.
    static void flushIfDirty();
    // Copies the write-ahead log into the file without making anyone wait: at scene loads, and in
    // a frame with nothing to save once the log passed 64 pages. A frame's save copies it only
    // when the log passed 4,096 pages (a game saving in every frame keeps a bounded log).
    static void checkpoint();
    // Stores pending changes, closes the file and leaves an empty in-memory store.
    static void close();
    // What a relaunch sees: changes not yet stored are dropped and memory is read back from the
    // stored copy.
    static void reloadFromStore();
    // Empties memory and the stored copy at once, for tests that want a clean store.
    static void clearAll();

    // --- Inspection, sorted by key (bytewise).
    static std::vector<PrefEntry> entries();         // memory
    static std::vector<PrefEntry> storedSnapshot();  // the stored copy, as last stored
    // Stores (transactions) committed since the store was opened.
    static std::uint64_t storeCount();

    // For the `prefs FILE` command: "key<TAB>type<TAB>value" lines sorted by key, floats in their
    // shortest exact form, "\", tab, newline and carriage return escaped in keys and texts. Opens
    // the file read-only and never changes, moves or adds to it (no log or index files are left
    // beside it); rows the game would skip are left out. On failure (not a regular file, not a
    // store, damaged, locked) answers no lines and sets *error, which names the file (cleared on
    // success).
    static std::vector<std::string> dumpFile(const std::string& path, std::string* error);
};

}  // namespace platform
