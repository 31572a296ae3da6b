/*
 * Keeps typed key-value preferences in a process-wide map and saves the changes to an SQLite file.
 * Ordinary gets and sets touch only the map in `State`; a change is also noted in `pending`, and
 * `store` hands the whole batch to the current `Store` as one commit, keeping the batch when that
 * fails. `openFile` chooses the store: a writable SQLite file, a copy read from an unwritable one,
 * or memory alone. Replacing a store first tries to save what is pending into the old one. The
 * shared state has no lock, so callers must not use it from several threads at once.
 */
#include "platform/Prefs.h"

#include "platform/Log.h"
#include "platform/Text.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <system_error>

namespace platform {

// Floats pass through a 32-bit integer with std::bit_cast on their way to and from the database,
// which needs equal sizes.
static_assert(sizeof(int) == 4 && sizeof(float) == 4 && std::numeric_limits<float>::is_iec559,
              "values are stored as 32-bit ints and IEEE floats");

namespace {

namespace fs = std::filesystem;

using Values = std::map<std::string, PrefValue, std::less<>>;
// Keys changed since the last store; an empty optional is a delete.
using Changes = std::map<std::string, std::optional<PrefValue>, std::less<>>;

// Floats are compared by their bits: a NaN equals the same NaN, so rewriting it is no change,
// while 0.0 and -0.0 differ and the change is stored. The index test comes first, so int 1 and
// float 1.0 differ and std::get cannot throw.
bool sameValue(const PrefValue& a, const PrefValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

// Follows the map's order, so the entries come out sorted by key.
std::vector<PrefEntry> toEntries(const Values& values) {
    std::vector<PrefEntry> out;
    out.reserve(values.size());
    for (const auto& [key, value] : values) out.push_back({key, value});
    return out;
}

// The reverse of `toString`, by exact spelling. An empty name matches no type, which `readRows`
// uses for a type column that holds no text.
std::optional<PrefType> typeFromName(std::string_view name) {
    for (PrefType t : {PrefType::Int, PrefType::Float, PrefType::String})
        if (name == toString(t)) return t;
    return std::nullopt;
}

// --- stores -----------------------------------------------------------------

class Store {
public:
    virtual ~Store() = default;
    // Applies a wipe (first) and the changes in one all-or-nothing step.
    // `patient`: wait the open-time busy wait for another program's lock, not the frame's.
    virtual bool commit(bool wipe, const Changes& changes, bool patient) = 0;
    // None means that the read failed; an empty map means that the store holds nothing.
    virtual std::optional<Values> load() = 0;
    // Pages in the write-ahead log not yet copied into the file.
    virtual int logPages() const { return 0; }
    // Copies the log into the file as far as no reader or writer stands in the way, never waiting.
    virtual void checkpoint() {}
};

// Keeps its own copy of what was committed, apart from `State::memory`, so unsaved changes stay
// distinguishable from stored ones just as they are with a file.
class MemoryStore final : public Store {
public:
    bool commit(bool wipe, const Changes& changes, bool) override {
        if (wipe) stored_.clear();
        for (const auto& [key, change] : changes) {
            if (change)
                stored_.insert_or_assign(key, *change);
            else if (auto it = stored_.find(key); it != stored_.end())
                stored_.erase(it);
        }
        return true;
    }
    std::optional<Values> load() override { return stored_; }

private:
    Values stored_;
};

// sqlite3_close_v2 does not refuse while statements are still open; the connection then goes away
// once the last of them is finalized.
struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

struct StmtFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// Marks our stores; older ones (id 0) are recognised by their table.
constexpr int kApplicationId = 0x50524546;

// `value` has no declared type, so SQLite keeps integers and text as they were bound: the text
// "12" stays text, and `readRows` can check the kind. IF NOT EXISTS lets the second of two
// programs creating the store at once succeed too.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";

// In milliseconds: `open` applies while opening a file and to patient commits, `frame` to the
// commits made by `flushIfDirty`.
struct BusyWait {
    int open = 5000;
    int frame = 50;
};

BusyWait& busyWait() {
    static BusyWait w;
    return w;
}

// What went wrong, as far as the decision to keep, read, refuse or move a file goes.
enum class Problem { Busy, Damaged, NotOurs, CannotWrite, CannotOpen };

struct Err {
    Problem problem = Problem::CannotOpen;
    std::string text;
};

// The low byte of an extended result code is its primary code, so SQLITE_BUSY_SNAPSHOT (517, or
// 0x205) is treated as SQLITE_BUSY (5). Codes not listed, such as a full disk or an I/O error, end
// up as CannotOpen, which neither refuses the file nor moves it aside.
Problem problemOf(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_PROTOCOL: return Problem::Busy;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return Problem::Damaged;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH: return Problem::CannotWrite;
        default: return Problem::CannotOpen;
    }
}

// Must run before another call on the same connection, since SQLite reports the most recent
// failure there. The message is copied because SQLite owns the original and may overwrite it.
Err dbError(sqlite3* db) {
    if (!db) return {Problem::CannotOpen, "out of memory"};
    return {problemOf(sqlite3_errcode(db)), sqlite3_errmsg(db)};
}

// Null means failure, with `error` filled in; on success `error` is left as it was.
Stmt prepare(sqlite3* db, const char* sql, Err& error) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        error = dbError(db);
        sqlite3_finalize(raw);
        return nullptr;
    }
    return Stmt(raw);
}

// Runs a statement to its end, ignoring any rows.
bool run(sqlite3* db, sqlite3_stmt* stmt, Err& error) {
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    const bool ok = rc == SQLITE_DONE;
    // The error is taken before the reset below, which is itself a call on the connection.
    if (!ok) error = dbError(db);
    // Makes the statement ready for its next use. Clearing the bindings matters because
    // `SqliteStore::write` binds text without copying it, and those pointers must not outlive the
    // caller's strings.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return ok;
}

bool run(sqlite3* db, const char* sql, Err& error) {
    Stmt stmt = prepare(db, sql, error);
    return stmt && run(db, stmt.get(), error);
}

// Answers the first column of the first row as text ("" when there is none).
std::optional<std::string> pragmaText(sqlite3* db, const char* sql, Err& error) {
    // None is a failure and "" is a statement without rows, so callers can tell the two apart. The
    // text is copied out before `stmt` is finalized, which would free it.
    Stmt stmt = prepare(db, sql, error);
    if (!stmt) return std::nullopt;
    const int rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_DONE) return std::string();
    if (rc != SQLITE_ROW) {
        error = dbError(db);
        return std::nullopt;
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
    return std::string(text ? text : "");
}

// A sound database answers a single row "ok"; otherwise the rows describe the problems found, and
// the first one goes into the message. A file that is not a database at all fails while preparing
// or stepping instead, and `dbError` turns that into Damaged as well.
bool quickCheck(sqlite3* db, Err& error) {
    Stmt stmt = prepare(db, "PRAGMA quick_check", error);
    if (!stmt) return false;
    std::vector<std::string> rows;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0));
        rows.emplace_back(text ? text : "");
    }
    if (rc != SQLITE_DONE) {
        error = dbError(db);
        return false;
    }
    if (rows.size() == 1 && rows[0] == "ok") return true;
    error = {Problem::Damaged, "integrity check failed: " + (rows.empty() ? std::string("no answer") : rows[0])};
    return false;
}

// Ours: our id (or none) and the prefs table, or an empty database that becomes one.
bool checkSchema(sqlite3* db, bool& hasTable, Err& error) {
    const auto id = pragmaText(db, "PRAGMA application_id", error);
    if (!id) return false;
    if (*id != "0" && *id != std::to_string(kApplicationId)) {
        error = {Problem::NotOurs, "it belongs to another program (application id " + *id + ")"};
        return false;
    }
    Stmt info = prepare(db, "PRAGMA table_info(prefs)", error);
    if (!info) return false;
    std::vector<std::pair<std::string, int>> columns;  // name, primary-key position
    int rc;
    while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 1));
        columns.emplace_back(name ? name : "", sqlite3_column_int(info.get(), 5));
    }
    if (rc != SQLITE_DONE) {
        error = dbError(db);
        return false;
    }
    if (!columns.empty()) {
        // Names, order and primary-key position have to match; the declared column types are not
        // compared.
        const std::vector<std::pair<std::string, int>> expected{{"key", 1}, {"type", 0}, {"value", 0}};
        if (columns != expected) {
            error = {Problem::NotOurs, "the prefs table has other columns"};
            return false;
        }
        hasTable = true;
        return true;
    }
    // No table of ours: a database without any schema object counts as new, and `hasTable` stays
    // false so that `openChecked` creates the table. Any existing object makes it somebody else's.
    const auto objects = pragmaText(db, "SELECT count(*) FROM sqlite_schema", error);
    if (!objects) return false;
    if (*objects != "0") {
        error = {Problem::NotOurs, "the database holds no prefs table"};
        return false;
    }
    hasTable = false;
    return true;
}

// Reads every row; one that holds no valid value is left out and its key noted in `skipped`.
std::optional<Values> readRows(sqlite3* db, Err& error, std::vector<std::string>& skipped) {
    Stmt stmt = prepare(db, "SELECT key, type, value FROM prefs", error);
    if (!stmt) return std::nullopt;
    sqlite3_stmt* s = stmt.get();
    // Takes the bytes with their length rather than as a C string, so a key or value with a zero
    // byte inside comes back whole. A zero-length column may give a null pointer, hence the "" in
    // its place.
    auto text = [s](int col) {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(s, col));
        return std::string(p ? p : "", static_cast<std::size_t>(sqlite3_column_bytes(s, col)));
    };
    Values values;
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        std::string key = text(0);
        const std::optional<PrefType> type =
            typeFromName(sqlite3_column_type(s, 1) == SQLITE_TEXT ? text(1) : std::string());
        const int valueType = sqlite3_column_type(s, 2);
        const sqlite3_int64 number = sqlite3_column_int64(s, 2);
        // Stays empty unless the type name, the storage class and the range agree. The number is
        // read as 64 bits, so an int row holding 3000000000 is skipped rather than wrapped. A
        // float is stored as its bit pattern: 1.0 is 1065353216, and -0.0 is 2147483648, which is
        // valid here though it would not fit an int.
        std::optional<PrefValue> value;
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT)
            value.reset();
        else if (type == PrefType::Int && valueType == SQLITE_INTEGER && number >= std::numeric_limits<int>::min() &&
                 number <= std::numeric_limits<int>::max())
            value = PrefValue(std::in_place_index<0>, static_cast<int>(number));
        else if (type == PrefType::Float && valueType == SQLITE_INTEGER && number >= 0 &&
                 number <= std::numeric_limits<std::uint32_t>::max())
            value = PrefValue(std::in_place_index<1>, std::bit_cast<float>(static_cast<std::uint32_t>(number)));
        else if (type == PrefType::String && valueType == SQLITE_TEXT)
            value = PrefValue(std::in_place_index<2>, text(2));
        if (!value) {
            skipped.push_back(std::move(key));
            continue;
        }
        values.emplace(std::move(key), std::move(*value));
    }
    // A read that breaks off midway gives no values at all, so a partial set is never taken for
    // the whole store.
    if (rc != SQLITE_DONE) {
        error = dbError(db);
        return std::nullopt;
    }
    return values;
}

// "file:" URI of a path, every byte outside the plain set percent-encoded.
std::string fileUri(const std::string& path, const char* query) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    if (ec) absolute = path;
    std::string uri = "file://";
    for (unsigned char c : absolute.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') uri += static_cast<char>(c);
        else uri += fmt::format("%{:02X}", c);
    }
    return uri + query;
}

enum class Access { Write, Read };

// Opens, checks and reads a store file. Nothing is written before the whole file has been read
// and found good, so a bad file is moved aside as it was. Write: then sets WAL mode and creates
// the table in an empty database. Read: never writes anything, and without a log beside the file
// (none to replay) reads it as immutable, so no log or index file is made either.
Db openChecked(const std::string& path, Access access, Values& values, Err& error,
               std::vector<std::string>& skipped) {
    sqlite3* raw = nullptr;
    int rc;
    if (access == Access::Write) {
        rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    } else {
        std::error_code ec;
        // symlink_status does not follow links, so even a dangling link under one of these names
        // counts as a log being there.
        const bool logBeside = fs::exists(fs::symlink_status(path + "-wal", ec)) ||
                               fs::exists(fs::symlink_status(path + "-shm", ec));
        const std::string uri = fileUri(path, logBeside ? "?mode=ro" : "?mode=ro&immutable=1");
        rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
    // Takes ownership before `rc` is looked at, since SQLite usually hands out a connection even
    // when opening fails, and that one has to be closed too. `raw` is null only when there was no
    // memory for it, and then the message comes from the code alone.
    Db db(raw);
    if (rc != SQLITE_OK) {
        error = raw ? dbError(raw) : Err{problemOf(rc), sqlite3_errstr(rc)};
        return nullptr;
    }
    // Set before the first read, so that the checks below wait for another program's lock instead
    // of failing at once.
    sqlite3_busy_timeout(raw, busyWait().open);
    // SQLite may quietly open a write-protected file for reading only although writing was asked
    // for; asking here brings that out before the first save.
    if (access == Access::Write && sqlite3_db_readonly(raw, "main") == 1) {
        error = {Problem::CannotWrite, "the file is read-only"};
        return nullptr;
    }
    if (!quickCheck(raw, error)) return nullptr;
    bool hasTable = false;
    if (!checkSchema(raw, hasTable, error)) return nullptr;
    values.clear();
    skipped.clear();
    if (hasTable) {
        auto rows = readRows(raw, error, skipped);
        if (!rows) return nullptr;
        values = std::move(*rows);
    }
    if (access == Access::Write) {
        const auto mode = pragmaText(raw, "PRAGMA journal_mode=WAL", error);
        if (!mode) return nullptr;
        if (*mode != "wal") {
            error = {Problem::CannotWrite, "cannot use write-ahead logging (journal mode " + *mode + ")"};
            return nullptr;
        }
        // In WAL mode a commit survives a crash of the process without a sync per frame; a power
        // loss may drop the last commits but never leaves a half-written one.
        if (!run(raw, "PRAGMA synchronous=NORMAL", error)) return nullptr;
        if (!hasTable) {
            // Table and mark together; a second game making the same store at once waits, then
            // finds the table there.
            const std::string mark = fmt::format("PRAGMA application_id={}", kApplicationId);
            if (!run(raw, "BEGIN IMMEDIATE", error)) return nullptr;
            // Takes the rollback's own error, so that `error` still names the step that failed
            // first.
            Err ignored;
            if (!run(raw, kCreateTable, error) || !run(raw, mark.c_str(), error) || !run(raw, "COMMIT", error)) {
                run(raw, "ROLLBACK", ignored);
                return nullptr;
            }
        }
    }
    return db;
}

// Owns one connection and the prepared statements that each commit reuses. Instances come from
// `open`, which hands one out only when the file is checked and every statement is prepared.
// SQLite keeps a raw pointer to the instance for the log hook, so it must stay at one address
// while the connection is open.
class SqliteStore final : public Store {
public:
    static std::unique_ptr<SqliteStore> open(const std::string& path, Values& values, Err& error,
                                             std::vector<std::string>& skipped) {
        Db db = openChecked(path, Access::Write, values, error, skipped);
        if (!db) return nullptr;
        // Uses `new` because the constructor is private and std::make_unique could not reach it.
        auto store = std::unique_ptr<SqliteStore>(new SqliteStore(path, std::move(db)));
        if (!store->prepareAll(error)) return nullptr;
        // The log is copied into the file outside the frame's save (Prefs::checkpoint), not by
        // SQLite inside a commit: this hook replaces the automatic checkpoint and counts pages.
        sqlite3_wal_hook(store->db_.get(), &SqliteStore::countLog, store.get());
        return store;
    }

    ~SqliteStore() override {
        // Statements go before the connection; closing the last connection checkpoints the log.
        for (Stmt* s : {&begin_, &commit_, &rollback_, &wipe_, &upsert_, &erase_}) s->reset();
        db_.reset();
    }

    bool commit(bool wipe, const Changes& changes, bool patient) override {
        // Set anew at each commit, because the same connection serves both patient and per-frame
        // saves.
        sqlite3_busy_timeout(db_.get(), patient ? busyWait().open : busyWait().frame);
        Err error;
        // When BEGIN fails no transaction is open, so there is nothing to roll back.
        if (!run(db_.get(), begin_.get(), error)) return failed(error);
        bool ok = !wipe || run(db_.get(), wipe_.get(), error);
        // Stops at the first change that fails. The changes before it are undone by the rollback
        // below, so the file holds either the whole batch or none of it.
        for (auto it = changes.begin(); ok && it != changes.end(); ++it) ok = write(it->first, it->second, error);
        if (ok && run(db_.get(), commit_.get(), error)) {
            if (failing_) Log::info(fmt::format("Prefs: storing to {} works again", path_));
            failing_ = false;
            return true;
        }
        // Also needed after a failed COMMIT, which can leave the transaction open and would make
        // the next BEGIN fail. The rollback may fail in turn when SQLite has already undone the
        // transaction by itself; that is expected and ignored.
        Err ignored;
        run(db_.get(), rollback_.get(), ignored);
        return failed(error);
    }

    int logPages() const override { return logPages_; }

    void checkpoint() override {
        // A passive checkpoint can succeed after copying only part of the log, for instance while
        // another program is reading. The page count is cleared only when everything was copied;
        // otherwise it stays and a later call tries again.
        int log = 0, copied = 0;
        // Passive: a commit is never made to wait, and a commit's durability does not depend on it.
        if (sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, &log, &copied) == SQLITE_OK &&
            copied >= log)
            logPages_ = 0;
    }

    // Reads through the open connection and so sees what is committed, not what is pending. Rows
    // left out are not reported here.
    std::optional<Values> load() override {
        Err error;
        std::vector<std::string> skipped;
        auto values = readRows(db_.get(), error, skipped);
        if (!values) Log::error(fmt::format("Prefs: cannot read {}: {}", path_, error.text));
        return values;
    }

private:
    SqliteStore(std::string path, Db db) : path_(std::move(path)), db_(std::move(db)) {}

    // SQLite calls this after a commit with the total number of pages in the log, not just the new
    // ones. It must answer SQLITE_OK, because any other code would surface as an error of the
    // statement that committed.
    static int countLog(void* self, sqlite3*, const char*, int pages) {
        static_cast<SqliteStore*>(self)->logPages_ = pages;
        return SQLITE_OK;
    }

    // Each step runs only if the one before it succeeded, so `error` keeps the first failure and a
    // non-null `erase_` proves that all six are ready. The table must exist by now, or the
    // statements naming it would not prepare.
    bool prepareAll(Err& error) {
        sqlite3* db = db_.get();
        begin_ = prepare(db, "BEGIN IMMEDIATE", error);
        commit_ = begin_ ? prepare(db, "COMMIT", error) : nullptr;
        rollback_ = commit_ ? prepare(db, "ROLLBACK", error) : nullptr;
        wipe_ = rollback_ ? prepare(db, "DELETE FROM prefs", error) : nullptr;
        upsert_ = wipe_ ? prepare(db,
                                  "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                                  "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                                  error)
                        : nullptr;
        erase_ = upsert_ ? prepare(db, "DELETE FROM prefs WHERE key = ?1", error) : nullptr;
        return erase_ != nullptr;
    }

    bool write(const std::string& key, const std::optional<PrefValue>& value, Err& error) {
        sqlite3_stmt* s = value ? upsert_.get() : erase_.get();
        // SQLITE_STATIC avoids a copy: the key and the value belong to the caller's `Changes`,
        // which outlives the `run` below, and `run` clears the bindings. Erasing a key that has no
        // row still counts as success.
        sqlite3_bind_text64(s, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (value) {
            sqlite3_bind_text(s, 2, toString(static_cast<PrefType>(value->index())), -1, SQLITE_STATIC);
            if (const int* i = std::get_if<int>(&*value))
                sqlite3_bind_int64(s, 3, *i);
            else if (const float* f = std::get_if<float>(&*value))
                sqlite3_bind_int64(s, 3, std::bit_cast<std::uint32_t>(*f));  // the bits, so NaN and -0 survive
            else {
                const std::string& t = std::get<std::string>(*value);
                sqlite3_bind_text64(s, 3, t.data(), t.size(), SQLITE_STATIC, SQLITE_UTF8);
            }
        }
        return run(db_.get(), s, error);
    }

    bool failed(const Err& error) {
        // Changes stay pending and are retried at the next store; say so once per failing stretch.
        if (!failing_) Log::error(fmt::format("Prefs: cannot store to {}: {}", path_, error.text));
        failing_ = true;
        return false;
    }

    std::string path_;
    Db db_;
    Stmt begin_, commit_, rollback_, wipe_, upsert_, erase_;
    // True from the first failed commit until the next one that succeeds, so each failing stretch
    // logs one error and one recovery.
    bool failing_ = false;
    // Starts at 0 and learns the log's length from the hook at the first commit.
    int logPages_ = 0;
};

// A store read from a file that cannot be written: the game plays on what was read and saves nothing.
class ReadOnlyStore final : public Store {
public:
    explicit ReadOnlyStore(Values values) : values_(std::move(values)) {}
    // Answers true although nothing is kept: `store` then empties `pending` instead of retrying
    // the same batch every frame. `load` goes on answering the values read when the file was
    // opened.
    bool commit(bool, const Changes&, bool) override { return true; }
    std::optional<Values> load() override { return values_; }

private:
    Values values_;
};

// Renames the file (and its write-ahead log and index) to the first free "<path>.corrupt-<n>".
std::optional<std::string> moveAside(const std::string& path, std::string& error) {
    std::error_code ec;
    for (int n = 1; n < 100000; ++n) {
        std::string aside = fmt::format("{}.corrupt-{}", path, n);
        // A name taken by anything, even a dangling link, is passed over, because renaming onto an
        // existing file could replace it. With "p.corrupt-1" present the file becomes
        // "p.corrupt-2".
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        fs::rename(path, aside, ec);
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
        // A log left beside the fresh file would be replayed into it.
        for (const char* suffix : {"-wal", "-shm"})
            if (fs::exists(fs::symlink_status(path + suffix, ec))) fs::rename(path + suffix, aside + suffix, ec);
        return aside;
    }
    error = "no free name to move it to";
    return std::nullopt;
}

const char* kindOf(fs::file_type type) {
    switch (type) {
        case fs::file_type::directory: return "a folder";
        case fs::file_type::fifo: return "a FIFO";
        case fs::file_type::character:
        case fs::file_type::block: return "a device";
        case fs::file_type::socket: return "a socket";
        default: return "not a regular file";
    }
}

// Anything but a regular file (followed through links) is no store; answers why, or "".
std::string notAStoreFile(const std::string& path) {
    std::error_code ec;
    const fs::file_status target = fs::status(path, ec);
    // Callers have already seen that something exists under this name without following links, so
    // a missing target here points to a dangling link.
    if (!fs::exists(target)) return fmt::format("{} is a symbolic link to nothing", path);
    if (!fs::is_regular_file(target)) return fmt::format("{} is {}, not a preferences file", path, kindOf(target.type()));
    return "";
}

void warnSkipped(const std::string& path, const std::vector<std::string>& skipped) {
    // One warning covers the whole file: a single row gives "1 row holds no valid value and is
    // skipped", two give "2 rows hold no valid value and are skipped".
    if (skipped.empty()) return;
    Log::warning(fmt::format("Prefs: {}: {} row{} hold{} no valid value and {} skipped (the first: key {})", path,
                             skipped.size(), skipped.size() == 1 ? "" : "s", skipped.size() == 1 ? "s" : "",
                             skipped.size() == 1 ? "is" : "are", platform::quoted(skipped.front())));
}

// --- process-wide state -----------------------------------------------------

struct State {
    // Begins in memory, so preferences work before a file is opened and `store` has something to
    // commit to.
    std::unique_ptr<Store> store = std::make_unique<MemoryStore>();
    // What the getters see: the stored values with the wipe and the pending changes already
    // applied.
    Values memory;
    Changes pending;
    // Set when the stored rows have to be deleted before `pending` is applied.
    bool wipe = false;
    // Successful commits made by `store` since the current store was put in place; calls with
    // nothing to save do not count.
    std::uint64_t stores = 0;
};

// Built on first use. Its destruction at exit closes the store but does not commit `pending`, so
// the last changes need a save or close before that.
State& state() {
    static State s;
    return s;
}

// The pointer leads into the map and holds until that key is erased or the map is cleared or
// replaced.
const PrefValue* find(std::string_view key) {
    const auto& memory = state().memory;
    auto it = memory.find(key);
    return it == memory.end() ? nullptr : &it->second;
}

void set(std::string_view key, PrefValue value) {
    auto& s = state();
    auto it = s.memory.find(key);
    if (it != s.memory.end()) {
        // Rewriting the same value (the game does so every frame) leaves nothing to store.
        if (sameValue(it->second, value)) return;
        // Copied, not moved, because `value` is needed again for `pending` below.
        it->second = value;
    } else {
        s.memory.emplace(std::string(key), value);
    }
    // Keeps one entry per key, the latest, and so also replaces a pending delete. Setting 2 and
    // then 1 over a stored 1 still leaves a 1 to store, since the comparison is with memory and
    // not with the file.
    s.pending.insert_or_assign(std::string(key), std::move(value));
}

// A frame with nothing to save copies a log this long into the file; a log past the cap is copied
// even after a save, so a game that saves every frame keeps a bounded log.
constexpr int kIdleCheckpointPages = 64;
// With SQLite's default page size of 4096 bytes this is 16 MiB, and the idle limit above is 256
// KiB.
constexpr int kCheckpointCapPages = 4096;

void store(bool patient) {
    auto& s = state();
    // Nothing to save: the frame's time can go to copying the log, if it is long enough to be
    // worth it.
    if (!s.wipe && s.pending.empty()) {
        if (s.store->logPages() >= kIdleCheckpointPages) s.store->checkpoint();
        return;
    }
    // Returns before anything is cleared, so a failed batch stays whole and later changes join it
    // for the next attempt.
    if (!s.store->commit(s.wipe, s.pending, patient)) return;
    s.pending.clear();
    s.wipe = false;
    ++s.stores;
    if (s.store->logPages() >= kCheckpointCapPages) s.store->checkpoint();
}

void replaceStore(std::unique_ptr<Store> next, Values values) {
    auto& s = state();
    // Last chance for the old store to receive its changes. If this fails they are dropped below,
    // because they must not leak into the new store. The assignment after it destroys the old
    // store and so closes its file.
    store(true);
    s.store = std::move(next);
    s.memory = std::move(values);
    s.pending.clear();
    s.wipe = false;
    s.stores = 0;
}

// Keeps a dumped entry on one line with tabs only between its fields. The backslash is escaped
// too, so a real tab ("\t") and a backslash followed by a t ("\\t") stay distinguishable.
std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

std::string valueText(const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) {
        // std::to_chars gives the shortest text that reads back as the same float, whatever the
        // locale: 0.1f becomes "0.1". That fits the 64 characters easily, so the result code is
        // not checked.
        std::array<char, 64> buf{};
        const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), *f);
        return std::string(buf.data(), result.ptr);
    }
    return escaped(std::get<std::string>(value));
}

}  // namespace

// These names are also what the `type` column holds. Changing one would make existing rows of that
// type unreadable, and they would be skipped at the next opening.
const char* toString(PrefType type) {
    switch (type) {
        case PrefType::Int: return "int";
        case PrefType::Float: return "float";
        case PrefType::String: return "string";
    }
    return "?";
}

// The variant index doubles as the `PrefType` value, since `typeOf` and the store cast one to the
// other; the two orders must stay in step. Naming the index also leaves no room for an implicit
// conversion to pick another alternative.
void Prefs::setInt(std::string_view key, int value) { set(key, PrefValue(std::in_place_index<0>, value)); }
void Prefs::setFloat(std::string_view key, float value) { set(key, PrefValue(std::in_place_index<1>, value)); }
void Prefs::setString(std::string_view key, std::string_view value) {
    set(key, PrefValue(std::in_place_index<2>, value));
}

// No conversion between types: a key that holds a float or a text answers `def`, just like a
// missing one. The other getters follow the same rule.
int Prefs::getInt(std::string_view key, int def) {
    const PrefValue* v = find(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : def;
}

float Prefs::getFloat(std::string_view key, float def) {
    const PrefValue* v = find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : def;
}

// Answers a copy, so the text stays valid when the key is changed or deleted later.
std::string Prefs::getString(std::string_view key, std::string_view def) {
    const PrefValue* v = find(key);
    const std::string* t = v ? std::get_if<std::string>(v) : nullptr;
    return t ? *t : std::string(def);
}

bool Prefs::hasKey(std::string_view key) { return find(key) != nullptr; }

std::optional<PrefType> Prefs::typeOf(std::string_view key) {
    const PrefValue* v = find(key);
    if (!v) return std::nullopt;
    return static_cast<PrefType>(v->index());
}

void Prefs::deleteKey(std::string_view key) {
    auto& s = state();
    auto it = s.memory.find(key);
    if (it == s.memory.end()) return;  // absent in memory means absent or deleted in the stored copy
    s.memory.erase(it);
    // Replaces a pending set of the same key. The delete is recorded even if the key never reached
    // the store, where erasing it does nothing.
    s.pending.insert_or_assign(std::string(key), std::nullopt);
}

void Prefs::deleteAll() {
    auto& s = state();
    // With both empty, the stored copy has nothing left to delete, or a wipe is already waiting.
    if (s.memory.empty() && s.pending.empty()) return;
    s.memory.clear();
    s.pending.clear();
    // The wipe covers the changes dropped above. Keys set after this call go into `pending` and
    // are applied after the wipe, so deleteAll followed by setting "a" leaves just "a" in the
    // store.
    s.wipe = true;
}

// Waits the longer open-time limit for a lock, 5 seconds by default, so it can hold up a frame.
void Prefs::save() { store(true); }
void Prefs::checkpoint() {
    // Copies a log of any length, without the idle limit that `store` applies.
    if (state().store->logPages() > 0) state().store->checkpoint();
}
// Meant for every frame: it waits the short limit for a lock, and a miss leaves the changes
// pending for the next call.
void Prefs::flushIfDirty() { store(false); }

void Prefs::setBusyWait(int openMilliseconds, int frameMilliseconds) {
    // Both limits are read at the time of use, so an already open store follows them from its next
    // commit.
    busyWait() = {openMilliseconds, frameMilliseconds};
}

namespace {

// Unlike `memoryOnly` this logs nothing; the reason reaches the caller through the result alone.
StoreOpen refused(std::string why) { return {StoreState::Refused, std::move(why)}; }

StoreOpen memoryOnly(std::string message) {
    Log::error(message);
    return {StoreState::MemoryOnly, std::move(message)};
}

// Answers the refusal for a problem that leaves the file alone, or none.
std::optional<StoreOpen> refusalFor(const std::string& path, const Err& error) {
    // A locked file may be perfectly good and a foreign one is not ours to touch, so neither is
    // moved aside nor replaced by a fresh store.
    if (error.problem == Problem::Busy)
        return refused(fmt::format("{} is locked by another program ({}; waited {} s); close that program and "
                                   "start again",
                                   path, error.text, busyWait().open / 1000.0));
    if (error.problem == Problem::NotOurs)
        return refused(fmt::format("{} is a database but not a preferences store ({}); give another file", path,
                                   error.text));
    return std::nullopt;
}

StoreOpen opened(std::unique_ptr<Store> store, StoreState state, Values values, const std::string& path,
                 const std::vector<std::string>& skipped) {
    // The warning comes first; then the values read from the file become the working copy, with
    // nothing pending.
    warnSkipped(path, skipped);
    replaceStore(std::move(store), std::move(values));
    return {state, ""};
}

// A damaged regular file goes aside and a fresh store takes its place.
StoreOpen replaceDamaged(const std::string& path, const Err& error) {
    std::error_code ec;
    // Looks at the path itself, not at its target: renaming a symbolic link would move the link
    // and leave the damaged file where it was. The failed connection is already closed here, as
    // `openChecked` releases it on every error.
    if (!fs::is_regular_file(fs::symlink_status(path, ec)))
        return refused(fmt::format("{} leads to a damaged file ({}); it is left as it is", path, error.text));
    std::string moveError;
    const auto aside = moveAside(path, moveError);
    if (!aside)
        return memoryOnly(fmt::format("Prefs: {} could not be opened ({}) nor moved aside ({}); preferences are "
                                      "kept in memory only",
                                      path, error.text, moveError));
    Values values;
    Err freshError;
    std::vector<std::string> skipped;
    // The old name is free now, so this creates an empty store through the same checks as any
    // other opening.
    auto file = SqliteStore::open(path, values, freshError, skipped);
    if (!file)
        return memoryOnly(fmt::format("Prefs: {} could not be opened ({}) and was moved to {}; a fresh store could "
                                      "not be made ({}); preferences are kept in memory only",
                                      path, error.text, *aside, freshError.text));
    Log::error(fmt::format("Prefs: {} could not be opened ({}); moved it to {} and started a fresh store", path,
                           error.text, *aside));
    return opened(std::move(file), StoreState::Writable, std::move(values), path, skipped);
}

}  // namespace

StoreOpen Prefs::openFile(const std::string& path) {
    // Saves pending changes to the previous store and closes it before the new file is touched,
    // which also makes reopening the same path work. It leaves an empty memory store in place, so
    // every early return below ends with preferences that still function.
    close();
    std::error_code ec;
    // Has to be found out before the opening below, which may create the file. A dangling link
    // counts as present and is then refused with its own message.
    const bool present = fs::exists(fs::symlink_status(path, ec));
    if (present) {
        if (auto why = notAStoreFile(path); !why.empty()) return refused(why);
    } else {
        const fs::path parent = fs::path(path).parent_path();
        // The result is not examined: if the folder could not be made, the opening below fails and
        // reports it.
        if (!parent.empty()) fs::create_directories(parent, ec);
    }

    Values values;
    Err error;
    std::vector<std::string> skipped;
    if (auto file = SqliteStore::open(path, values, error, skipped))
        return opened(std::move(file), StoreState::Writable, std::move(values), path, skipped);
    // The order matters: a locked or foreign file is refused, a damaged one is replaced, and only
    // what remains is tried for reading alone.
    if (auto refusal = refusalFor(path, error)) return *refusal;
    if (error.problem == Problem::Damaged) return replaceDamaged(path, error);
    if (!present)
        return memoryOnly(
            fmt::format("Prefs: cannot create {} ({}); preferences are kept in memory only", path, error.text));

    // Whole but not writable (file, folder or disk): play on what it holds and save nothing.
    Err readError;
    Db db = openChecked(path, Access::Read, values, readError, skipped);
    if (!db) {
        // Judged afresh, because the reading attempt can meet a problem that the writing attempt
        // never got far enough to see.
        if (auto refusal = refusalFor(path, readError)) return *refusal;
        if (readError.problem == Problem::Damaged) return replaceDamaged(path, readError);
        return memoryOnly(fmt::format("Prefs: cannot open {} ({}); preferences are kept in memory only", path,
                                      readError.text));
    }
    // Everything is in `values` by now, so the file need not stay open while the game runs.
    db.reset();
    Log::warning(fmt::format("Prefs: {} cannot be written ({}); the game runs without saving", path, error.text));
    // Copies the values: one set stays in the store as the stored state, the other becomes the
    // working copy that the game may change.
    auto store = std::make_unique<ReadOnlyStore>(values);
    return opened(std::move(store), StoreState::ReadOnly, std::move(values), path, skipped);
}

// Pending changes go to the old store first; the new one starts empty and takes over none of the
// old values.
void Prefs::useMemory() { replaceStore(std::make_unique<MemoryStore>(), {}); }

void Prefs::close() { useMemory(); }

// Throws away unsaved changes, including a pending wipe, and goes back to what was last committed.
// If the store cannot be read, the working copy ends up empty.
void Prefs::reloadFromStore() {
    auto& s = state();
    s.memory = s.store->load().value_or(Values{});
    s.pending.clear();
    s.wipe = false;
}

// Unlike `deleteAll` this wipes the store at once, even when memory is already empty. It bypasses
// `store`, so it is not counted, and the count starts again from 0.
void Prefs::clearAll() {
    auto& s = state();
    s.memory.clear();
    s.pending.clear();
    s.wipe = false;
    s.store->commit(true, {}, true);
    s.stores = 0;
}

std::vector<PrefEntry> Prefs::entries() { return toEntries(state().memory); }

// Reads the store anew and so leaves out pending changes, which `entries` includes.
std::vector<PrefEntry> Prefs::storedSnapshot() { return toEntries(state().store->load().value_or(Values{})); }

std::uint64_t Prefs::storeCount() { return state().stores; }

// Opens the file with a connection of its own, for reading only, and leaves the current store and
// the working copy alone. `error` may be null; otherwise it gets "" on success. Each line holds
// key, type and value separated by tabs, sorted by key, for example "volume", "float" and "0.5".
std::vector<std::string> Prefs::dumpFile(const std::string& path, std::string* error) {
    std::error_code ec;
    std::string why;
    Values values;
    if (!fs::exists(fs::symlink_status(path, ec))) {
        why = fmt::format("{}: no such file", path);
    } else if (why = notAStoreFile(path); why.empty()) {
        Err failure;
        std::vector<std::string> skipped;
        if (!openChecked(path, Access::Read, values, failure, skipped)) why = fmt::format("{}: {}", path, failure.text);
    }
    if (error) *error = why;
    if (!why.empty()) return {};
    std::vector<std::string> lines;
    lines.reserve(values.size());
    for (const auto& [key, value] : values)
        lines.push_back(fmt::format("{}\t{}\t{}", escaped(key), toString(static_cast<PrefType>(value.index())),
                                    valueText(value)));
    return lines;
}

}  // namespace platform
