#include "engine/platform/prefs_store.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <system_error>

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

    std::string Describe(const std::string& what) const {
        std::string message = "preferences store " + file.string() + ": " + what;
        if (db) {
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
        int rc =
            sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK)
            return Describe("cannot open the file");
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

        sqlite3_stmt* select = nullptr;
        if (!Prepare(kSelectAll, &select))
            return Describe("cannot read the prefs table");
        std::map<std::string, std::string> loaded;
        while ((rc = sqlite3_step(select)) == SQLITE_ROW)
            loaded[ColumnText(select, 0)] = ColumnText(select, 1);
        sqlite3_finalize(select);
        if (rc != SQLITE_DONE)
            return Describe("cannot read the prefs table");
        values = std::move(loaded);
        return {};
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
    impl_->Close();
    impl_->file = file;
    std::string error = impl_->OpenFile();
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
