// PrefsStore: the key-value preferences store, one SQLite file per data folder.
//
//     PrefsStore prefs;
//     if (auto err = prefs.Open(dataDir / "prefs.sqlite3"); !err.empty()) LogError(err);
//     prefs.SetString("SaveRecord", text);
//     prefs.Save();   // one transaction: the whole batch of changes lands, or none of it
//
// Table `prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID`, WAL journal with
// synchronous=FULL. Setters change an in-memory view at once; Save() writes every pending change
// in one transaction, so a crash or power cut never leaves a half-written value. Getters read the
// in-memory view. Numbers are stored as their decimal text.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace legion {

class PrefsStore {
  public:
    PrefsStore();
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Opens (creating if needed) the store file and reads every key. Returns an empty string on
    // success, else a message naming the file and what went wrong; the store then stays usable
    // in memory only and Save() reports failure.
    //
    // A store that can be read but not written (no write permission on the file or its folder,
    // no room for the journal) is opened for reading only: Open returns success, IsReadOnly() is
    // true, readOnlyReason() says why, the getters read the stored values and Save() writes
    // nothing anywhere and reports failure. A missing file in a folder that cannot be written
    // reads as an empty store, read-only as well. A damaged file is an error as above.
    // Another process holding the file briefly (an open racing another open) is waited for.
    std::string Open(const std::filesystem::path& file);
    bool IsOpen() const;
    bool IsReadOnly() const;
    bool IsWritable() const { return IsOpen() && !IsReadOnly(); }
    const std::string& readOnlyReason() const;

    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    int GetInt(const std::string& key, int fallback = 0) const;  // fallback on non-numbers
    float GetFloat(const std::string& key, float fallback = 0) const;
    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the pending changes in one transaction. Returns an empty string on success, else the
    // error message; on failure the pending changes stay pending and the file is unchanged.
    std::string Save();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace legion
