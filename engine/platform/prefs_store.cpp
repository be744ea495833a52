#include "engine/platform/prefs_store.h"

#include <sqlite3.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <system_error>
#include <thread>

namespace legion {

namespace {

// Every statement the store runs is fixed text; keys and values only ever travel as bound
// parameters, so no stored text can change what a statement does.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDeleteOne = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

// How long a save waits for another process that holds the file's write lock (milliseconds).
constexpr int kBusyTimeoutMs = 1000;
// How long Open keeps retrying while another process holds the file. SQLite's busy handler does
// not cover every wait at open: a connection that has read the header and must then take the
// write lock (the switch to WAL of a new file, racing another process doing the same) gets
// "database is locked" at once, since waiting there could deadlock. Open starts over instead.
constexpr auto kOpenRetryFor = std::chrono::milliseconds(2000);
constexpr auto kOpenRetryPause = std::chrono::milliseconds(2);

// Result codes after which the file may still be read although it cannot be written: no write
// permission on the file or its folder, no room for the journal, or a write refused by the
// system. A damaged file (SQLITE_NOTADB, SQLITE_CORRUPT) is not among them.
bool IsWriteFailure(int code) {
    switch (code & 0xff) {
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_PERM:
            return true;
        default:
            return false;
    }
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (!text)
        return {};
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
}

}  // namespace

struct PrefsStore::Impl {
    std::filesystem::path file;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* deleteOne = nullptr;
    sqlite3_stmt* deleteAll = nullptr;

    // The view every getter reads: the file's contents with the pending changes applied.
    std::map<std::string, std::string> values;
    // Changes not yet written: a value to store, or none for a key to delete.
    std::map<std::string, std::optional<std::string>> pending;
    // DeleteAll was called since the last successful save: wipe the table before `pending`.
    bool pendingWipe = false;
    // Opened for reading only, because the file or its folder cannot be written.
    bool readOnly = false;
    std::string readOnlyReason;
    // The SQLite result code of the last failure in OpenFile.
    int lastCode = SQLITE_OK;

    ~Impl() { Close(); }

    void Close() {
        for (sqlite3_stmt** stmt : {&upsert, &deleteOne, &deleteAll}) {
            sqlite3_finalize(*stmt);
            *stmt = nullptr;
        }
        if (db)
            sqlite3_close_v2(db);
        db = nullptr;
    }

    std::string Describe(const std::string& what) {
        std::string message = "preferences store " + file.string() + ": " + what;
        if (db && sqlite3_extended_errcode(db) != SQLITE_OK) {
            lastCode = sqlite3_extended_errcode(db);
            message += ": ";
            message += sqlite3_errmsg(db);
        }
        return message;
    }

    // Runs one fixed statement that takes no parameters; false on failure.
    bool Exec(const char* sql) const {
        return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

    bool Prepare(const char* sql, sqlite3_stmt** out) const {
        return sqlite3_prepare_v2(db, sql, -1, out, nullptr) == SQLITE_OK;
    }

    // Binds text parameters 1..n and runs the statement to completion.
    bool Run(sqlite3_stmt* stmt, const std::string* first, const std::string* second) const {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        bool ok = true;
        if (first)
            ok = sqlite3_bind_text(stmt, 1, first->data(), static_cast<int>(first->size()),
                                   SQLITE_STATIC) == SQLITE_OK;
        if (ok && second)
            ok = sqlite3_bind_text(stmt, 2, second->data(), static_cast<int>(second->size()),
                                   SQLITE_STATIC) == SQLITE_OK;
        if (ok)
            ok = sqlite3_step(stmt) == SQLITE_DONE;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        return ok;
    }

    std::string OpenFile() {
        lastCode = SQLITE_OK;
        int rc =
            sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK)
            return Describe("cannot open the file");
        if (sqlite3_db_readonly(db, "main") == 1) {
            lastCode = SQLITE_READONLY;
            return "preferences store " + file.string() + ": the file cannot be written";
        }
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        sqlite3_extended_result_codes(db, 1);

        // journal_mode answers with the mode now in force; anything but "wal" means the file
        // could not switch (for instance a damaged header), and we do not write to it then.
        sqlite3_stmt* journal = nullptr;
        if (!Prepare("PRAGMA journal_mode=WAL", &journal))
            return Describe("cannot read the file (is it a preferences store?)");
        std::string mode;
        rc = sqlite3_step(journal);
        if (rc == SQLITE_ROW)
            mode = ColumnText(journal, 0);
        sqlite3_finalize(journal);
        if (rc != SQLITE_ROW)
            return Describe("cannot read the file (is it a preferences store?)");
        if (mode != "wal")
            return Describe("cannot switch the journal to WAL");

        if (!Exec("PRAGMA synchronous=FULL"))
            return Describe("cannot set synchronous=FULL");
        if (!Exec(kCreateTable))
            return Describe("cannot create the prefs table");
        if (!Prepare(kUpsert, &upsert) || !Prepare(kDeleteOne, &deleteOne) ||
            !Prepare(kDeleteAll, &deleteAll))
            return Describe("the prefs table has an unexpected layout");

        return ReadAll(false);
    }

    // Reads every key into `values`. With `tableMayBeMissing` (a read-only store), a file
    // without the prefs table (a new, empty file) reads as an empty store.
    std::string ReadAll(bool tableMayBeMissing) {
        sqlite3_stmt* select = nullptr;
        if (!Prepare(kSelectAll, &select)) {
            std::string error = Describe("cannot read the prefs table");
            if (tableMayBeMissing && lastCode == SQLITE_ERROR && !HasPrefsTable()) {
                values.clear();
                return {};
            }
            return error;
        }
        std::map<std::string, std::string> loaded;
        int rc = SQLITE_OK;
        while ((rc = sqlite3_step(select)) == SQLITE_ROW)
            loaded[ColumnText(select, 0)] = ColumnText(select, 1);
        sqlite3_finalize(select);
        if (rc != SQLITE_DONE)
            return Describe("cannot read the prefs table");
        values = std::move(loaded);
        return {};
    }

    bool HasPrefsTable() const {
        sqlite3_stmt* stmt = nullptr;
        if (!Prepare("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", &stmt))
            return true;  // cannot tell: keep the original error
        const bool found = sqlite3_step(stmt) == SQLITE_ROW;
        sqlite3_finalize(stmt);
        return found;
    }

    // The store as it stands, for reading only. Where no journal exists beside the file, it is
    // opened as immutable: SQLite then creates neither a -shm nor a -wal file (which a read-only
    // folder could not hold), and since nothing waits to be recovered, nothing is missed. Where
    // a -wal file exists, its committed changes are part of the record and are read with it.
    std::string OpenReadOnly() {
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) {
            const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
            if (!std::filesystem::is_directory(folder, ec))
                return "preferences store " + file.string() + ": the folder does not exist";
            values.clear();  // no stored record: a new game, kept in memory
            return {};
        }
        // An empty -wal (left by the attempt to write that just failed) holds nothing.
        const std::filesystem::path wal = file.string() + "-wal";
        const bool journal =
            std::filesystem::exists(wal, ec) && std::filesystem::file_size(wal, ec) > 0 && !ec;
        for (bool immutable : {true, false}) {
            if (immutable && journal)
                continue;
            Close();
            std::string uri = "file:" + UriPath() + (immutable ? "?immutable=1" : "?mode=ro");
            if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                nullptr) != SQLITE_OK)
                continue;
            sqlite3_extended_result_codes(db, 1);
            if (ReadAll(true).empty()) {
                Close();  // everything is in `values`; hold nothing open on a file we never write
                return {};
            }
        }
        return Describe("cannot read the file");
    }

    // The file's path escaped for a file: URI (only '%', '?' and '#' need it here).
    std::string UriPath() const {
        std::string out;
        for (char c : std::filesystem::absolute(file).string()) {
            if (c == '%' || c == '?' || c == '#') {
                static const char* kHex = "0123456789ABCDEF";
                out += '%';
                out += kHex[(c >> 4) & 0xf];
                out += kHex[c & 0xf];
            } else {
                out += c;
            }
        }
        return out;
    }

    // The file's view plus whatever was changed before Open and is still waiting to be saved.
    void ApplyPending() {
        if (pendingWipe)
            values.clear();
        for (const auto& [key, value] : pending) {
            if (value)
                values[key] = *value;
            else
                values.erase(key);
        }
    }
};

PrefsStore::PrefsStore() : impl_(std::make_unique<Impl>()) {}
PrefsStore::~PrefsStore() = default;

std::string PrefsStore::Open(const std::filesystem::path& file) {
    Impl& s = *impl_;
    s.Close();
    s.file = file;
    s.readOnly = false;
    s.readOnlyReason.clear();
    const auto giveUp = std::chrono::steady_clock::now() + kOpenRetryFor;
    std::string error = s.OpenFile();
    while (!error.empty() && (s.lastCode & 0xff) == SQLITE_BUSY &&
           std::chrono::steady_clock::now() < giveUp) {
        s.Close();
        std::this_thread::sleep_for(kOpenRetryPause);
        error = s.OpenFile();
    }
    if (!error.empty() && IsWriteFailure(s.lastCode)) {
        // The record may still be readable: play from it, and keep every change in memory.
        std::string reason = error;
        s.Close();
        if (s.OpenReadOnly().empty()) {
            s.readOnly = true;
            s.readOnlyReason = std::move(reason);
            s.ApplyPending();
            return {};
        }
    }
    if (!error.empty()) {
        // Memory only from here on. The file is left exactly as it was, so a damaged store can
        // still be inspected or recovered; nothing of this run is written over it.
        impl_->Close();
        impl_->values.clear();
    }
    impl_->ApplyPending();
    return error;
}

bool PrefsStore::IsOpen() const {
    return impl_->db != nullptr;
}

bool PrefsStore::IsReadOnly() const {
    return impl_->readOnly;
}

const std::string& PrefsStore::readOnlyReason() const {
    return impl_->readOnlyReason;
}

bool PrefsStore::HasKey(const std::string& key) const {
    return impl_->values.count(key) > 0;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = impl_->values.find(key);
    return it == impl_->values.end() ? fallback : it->second;
}

int PrefsStore::GetInt(const std::string& key, int fallback) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end())
        return fallback;
    const std::string& text = it->second;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return fallback;
    return value;
}

float PrefsStore::GetFloat(const std::string& key, float fallback) const {
    auto it = impl_->values.find(key);
    if (it == impl_->values.end())
        return fallback;
    const std::string& text = it->second;
    float value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() ||
        !std::isfinite(value))
        return fallback;
    return value;
}

void PrefsStore::SetString(const std::string& key, std::string value) {
    impl_->values[key] = value;
    impl_->pending[key] = std::move(value);
}

void PrefsStore::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void PrefsStore::SetFloat(const std::string& key, float value) {
    // Shortest text that reads back as the same float, independent of the C locale.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    SetString(key, ec == std::errc() ? std::string(buffer, end) : std::string("0"));
}

void PrefsStore::DeleteKey(const std::string& key) {
    impl_->values.erase(key);
    impl_->pending[key] = std::nullopt;
}

void PrefsStore::DeleteAll() {
    impl_->values.clear();
    impl_->pending.clear();
    impl_->pendingWipe = true;
}

std::string PrefsStore::Save() {
    Impl& s = *impl_;
    if (s.readOnly)
        return "preferences store " + s.file.string() +
               ": opened for reading only; the changes were not written";
    if (!s.db)
        return "preferences store " + s.file.string() +
               ": not open (running from memory); the changes were not written";
    if (s.pending.empty() && !s.pendingWipe)
        return {};

    // IMMEDIATE takes the write lock up front, so the batch either lands whole or not at all.
    if (!s.Exec("BEGIN IMMEDIATE"))
        return s.Describe("cannot start the save");
    bool ok = !s.pendingWipe || s.Run(s.deleteAll, nullptr, nullptr);
    for (auto it = s.pending.begin(); ok && it != s.pending.end(); ++it) {
        if (it->second)
            ok = s.Run(s.upsert, &it->first, &*it->second);
        else
            ok = s.Run(s.deleteOne, &it->first, nullptr);
    }
    if (ok)
        ok = s.Exec("COMMIT");
    if (!ok) {
        std::string error = s.Describe("save failed, nothing was written");
        s.Exec("ROLLBACK");
        return error;
    }
    s.pending.clear();
    s.pendingWipe = false;
    return {};
}

}  // namespace legion
