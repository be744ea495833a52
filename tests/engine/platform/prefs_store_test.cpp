/*
 * Checks a key-value store that lives in memory and is backed by an SQLite file. Setters and
 * deletes change the view in memory at once, and Save writes the pending changes as one batch.
 * Open and Save return an error text instead of throwing. Persistence is checked by opening the
 * file with a new store or by looking through a raw SQLite connection while the store is still
 * open.
 */
#include "engine/platform/prefs_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>

#include "tests/support/temp_dir.h"

namespace legion::test {
namespace {

using test::TempDir;

// A second, raw connection to the same file: what another process (or a later run) would see.
class RawConnection {
  public:
    // Without the create flag a missing file is not made here, so the store under test has to
    // create it first.
    explicit RawConnection(const std::filesystem::path& file) {
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    }
    // Closing a null handle does nothing in SQLite, so this also holds when no connection was
    // made.
    ~RawConnection() { sqlite3_close_v2(db_); }

    bool Exec(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // The first column of the first row, or "<none>".
    std::string Query(const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        std::string out = "<none>";
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            // The text belongs to the statement and is lost at finalize, so it is copied into out
            // first.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            out = text ? text : "<null>";
        }
        // Reached on every path. If preparing failed, stmt is still null, and finalizing null does
        // nothing.
        sqlite3_finalize(stmt);
        return out;
    }

  private:
    sqlite3* db_ = nullptr;
};

// Binary mode keeps the bytes unchanged, as the test of the corrupt file compares them exactly.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(PrefsStore, ReopenedStoreReadsBackEverySavedValue) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    // Pasted into SQL text, this would close the quoted literal and drop the table. It comes back
    // intact only if keys and values are handled as data.
    const std::string hostile = "x'); DROP TABLE prefs; --";
    {
        // The block destroys the first store before the file is opened again, so the values read
        // below come from disk and not from its memory.
        PrefsStore prefs;
        ASSERT_EQ(prefs.Open(file), "");
        prefs.SetString("SaveRecord", R"({"language":"Vietnamese","gold":200})");
        prefs.SetString("note", "Lỗi LoadData: ");
        prefs.SetString(hostile, hostile);
        prefs.SetString("empty", "");
        prefs.SetInt("CDPR/CCPA", -1);
        prefs.SetFloat("speed", 0.1f);
        ASSERT_EQ(prefs.Save(), "");
    }

    PrefsStore reopened;
    ASSERT_EQ(reopened.Open(file), "");

    EXPECT_EQ(reopened.GetString("SaveRecord"), R"({"language":"Vietnamese","gold":200})");
    EXPECT_EQ(reopened.GetString("note"), "Lỗi LoadData: ");
    EXPECT_EQ(reopened.GetString(hostile), hostile);
    EXPECT_TRUE(reopened.HasKey("empty"));
    EXPECT_EQ(reopened.GetString("empty", "fallback"), "");
    EXPECT_EQ(reopened.GetInt("CDPR/CCPA"), -1);
    EXPECT_EQ(reopened.GetFloat("speed"), 0.1f);  // exact: stored as round-trip text
    EXPECT_FALSE(reopened.HasKey("missing"));
}

TEST(PrefsStore, FileHasTheDocumentedLayout) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    PrefsStore prefs;
    ASSERT_EQ(prefs.Open(file), "");
    prefs.SetInt("IsCalifornia", 1);
    ASSERT_EQ(prefs.Save(), "");

    // The store is still open, so what this connection sees has been committed by Save and not
    // merely written at close.
    RawConnection raw(file);

    // WAL mode is recorded in the database file, which is why a different connection reports it
    // too.
    EXPECT_EQ(raw.Query("PRAGMA journal_mode"), "wal");
    // SQLite keeps the text of the CREATE statement, so this comparison is exact down to spacing.
    // Changing the table definition in any way fails here.
    EXPECT_EQ(raw.Query("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID");
    // The integer is stored as the text 1, in the same value column as strings.
    EXPECT_EQ(raw.Query("SELECT value FROM prefs WHERE key = 'IsCalifornia'"), "1");
}

TEST(PrefsStore, OnlySavedChangesReachTheFile) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    {
        PrefsStore prefs;
        ASSERT_EQ(prefs.Open(file), "");
        prefs.SetString("kept", "1");
        prefs.SetString("deleted", "1");
        prefs.SetString("wiped", "1");
        ASSERT_EQ(prefs.Save(), "");

        // "deleted" is already in the file, so this Save must remove a row and not just skip
        // writing one.
        prefs.DeleteKey("deleted");
        prefs.SetString("unsaved", "1");
        ASSERT_EQ(prefs.Save(), "");
        prefs.SetString("unsaved", "2");  // never saved: the file keeps "1"
    }
    {
        PrefsStore prefs;
        ASSERT_EQ(prefs.Open(file), "");
        EXPECT_EQ(prefs.GetString("kept"), "1");
        EXPECT_FALSE(prefs.HasKey("deleted"));
        EXPECT_EQ(prefs.GetString("unsaved"), "1");

        // The wipe and the new key belong to one batch. The wipe has to take effect first, or it
        // would remove "after-wipe" as well; it also covers rows that this store only loaded and
        // never changed.
        prefs.DeleteAll();
        prefs.SetString("after-wipe", "yes");
        ASSERT_EQ(prefs.Save(), "");
    }

    // A third store checks the file itself and not the view of the store that did the wipe.
    PrefsStore prefs;
    ASSERT_EQ(prefs.Open(file), "");

    EXPECT_FALSE(prefs.HasKey("kept"));
    EXPECT_FALSE(prefs.HasKey("wiped"));
    EXPECT_EQ(prefs.GetString("after-wipe"), "yes");
}

// A statement failing in the middle of a batch must roll back the rows written before it, and the
// batch must stay pending so that a later save can still land it.
TEST(PrefsStore, FailedSaveLeavesTheFileUnchangedAndKeepsChangesPending) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    PrefsStore prefs;
    ASSERT_EQ(prefs.Open(file), "");
    prefs.SetString("a", "old");
    ASSERT_EQ(prefs.Save(), "");
    RawConnection raw(file);
    // The trigger is part of the database, so it also applies to inserts made through the store's
    // own connection. It fails the insert of 'z' alone, which lets the row for 'a' go first.
    ASSERT_TRUE(
        raw.Exec("CREATE TRIGGER poison BEFORE INSERT ON prefs WHEN NEW.key = 'z' "
                 "BEGIN SELECT RAISE(ABORT, 'injected failure'); END"));

    prefs.SetString("a", "new");  // written first ("a" < "z"), then rolled back
    prefs.SetString("z", "value");
    const std::string error = prefs.Save();

    EXPECT_NE(error, "");
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    // The raw connection still sees the old value, so the insert that had succeeded was undone
    // together with the failing one.
    EXPECT_EQ(raw.Query("SELECT value FROM prefs WHERE key = 'a'"), "old");
    EXPECT_EQ(raw.Query("SELECT value FROM prefs WHERE key = 'z'"), "<none>");
    EXPECT_EQ(prefs.GetString("a"), "new");  // the live view keeps the change

    ASSERT_TRUE(raw.Exec("DROP TRIGGER poison"));
    // No setter ran since the failure, so this Save can write both rows only if the batch was
    // kept.
    ASSERT_EQ(prefs.Save(), "");
    EXPECT_EQ(raw.Query("SELECT value FROM prefs WHERE key = 'a'"), "new");
    EXPECT_EQ(raw.Query("SELECT value FROM prefs WHERE key = 'z'"), "value");
}

TEST(PrefsStore, CorruptFileIsReportedLeftAloneAndTheStoreRunsFromMemory) {
    TempDir dir;
    const auto file = dir / "prefs.sqlite3";
    // Text without the SQLite file header. SQLite does not look at a file's content until its
    // first real access, so Open has to do more than obtain a handle to notice this.
    const std::string garbage(4096, 'x');
    std::ofstream(file, std::ios::binary) << garbage;
    PrefsStore prefs;

    const std::string error = prefs.Open(file);
    prefs.SetString("SaveRecord", "{}");
    // With no database open the change stays in memory, and Save has to say so instead of
    // reporting success.
    const std::string saveError = prefs.Save();

    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_FALSE(prefs.IsOpen());
    EXPECT_EQ(prefs.GetString("SaveRecord"), "{}");
    EXPECT_NE(saveError, "");
    // Neither the failed Open nor the failed Save may replace or truncate a file that might still
    // be recovered.
    EXPECT_EQ(ReadBytes(file), garbage);
}

TEST(PrefsStore, UnopenablePathIsReported) {
    TempDir dir;
    PrefsStore prefs;

    // SQLite can create a missing file but not the folder it should be in.
    const std::string error = prefs.Open(dir / "no-such-folder" / "prefs.sqlite3");

    EXPECT_NE(error, "");
    EXPECT_FALSE(prefs.IsOpen());
}

TEST(PrefsStore, NumberGettersFallBackOnTextThatIsNotExactlyANumber) {
    struct Case {
        const char* text;
        int expectedInt;      // with fallback 7
        float expectedFloat;  // with fallback 7
    };
    // The whole text has to be the number: a leading space or trailing letters give the fallback.
    // "1.5" is valid only as a float. "2147483648" is one above the largest int, so GetInt falls
    // back, while as 2 to the power 31 it is an exact float. "nan" and the overflowing "1e999" are
    // refused by both getters.
    const Case cases[] = {
        {"12", 12, 12.0f},  {"-7", -7, -7.0f},  {"1.5", 7, 1.5f}, {"abc", 7, 7.0f},
        {"12abc", 7, 7.0f}, {"", 7, 7.0f},      {" 12", 7, 7.0f}, {"2147483648", 7, 2147483648.0f},
        {"nan", 7, 7.0f},   {"1e999", 7, 7.0f},
    };
    PrefsStore prefs;  // never opened: the getters only read the view
    for (const Case& c : cases) {
        prefs.SetString("k", c.text);

        EXPECT_EQ(prefs.GetInt("k", 7), c.expectedInt) << '"' << c.text << '"';
        EXPECT_EQ(prefs.GetFloat("k", 7.0f), c.expectedFloat) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace legion::test
