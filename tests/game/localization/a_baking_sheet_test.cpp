// The sheet fetch: JSON rows to CSV, and the whole fetch against a local server on 127.0.0.1
// that answers well, with a 404, never, too much, or with JSON that is not rows. Only the good
// answer changes the tables.
#include "game/localization/a_baking_sheet.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/platform/web_request.h"
#include "game/localization/language_data_config.h"

namespace legion {
namespace {

// Columns stand in the order in which their keys first appear, not by alphabet: the first row
// brings id and English, the second adds German and note. A missing key and a null both give an
// empty cell, and true is written as a word.
TEST(JsonToCsv, RowsWithDifferentKeysShareOneHeaderOfEveryKey) {
    std::string csv = ABakingSheet::JsonToCsv(
        R"([{"id": 1, "English": "Hi"}, {"id": 2, "German": "Hallo, du", "note": null}, {"id": 3, "English": true}])");

    EXPECT_EQ(csv,
              "id,English,German,note\n"
              "1,Hi,,\n"
              "2,,\"Hallo, du\",\n"
              "3,true,,\n");
}

// One entry that is not an object spoils the whole answer, even after a good row. An empty array
// still counts as rows: it gives a header line without columns, which differs from the empty
// string of a refusal.
TEST(JsonToCsv, AnAnswerThatIsNotRowsGivesNothing) {
    for (const char* json :
         {"", "{\"id\": 1}", "[1, 2]", "[{\"id\": 1}, \"x\"]", "[[[[[[[[[[1]]]]]]]]]]", "not json"})
        EXPECT_EQ(ABakingSheet::JsonToCsv(json), "") << json;
    EXPECT_EQ(ABakingSheet::JsonToCsv("[]"), "\n");
}

// A comma, a quote, a line feed or a carriage return puts the field in quotes, and each quote
// inside is doubled. An empty field stays empty, without quotes.
TEST(EscapeCsvField, QuotesOnlyWhatNeedsIt) {
    struct Case {
        const char* field;
        const char* escaped;
    };
    for (const Case& c :
         {Case{"plain text", "plain text"}, Case{"say \"hi\"", "\"say \"\"hi\"\"\""},
          Case{"a,b", "\"a,b\""}, Case{"one\ntwo", "\"one\ntwo\""},
          Case{"one\rtwo", "\"one\rtwo\""}, Case{"", ""}})
        EXPECT_EQ(ABakingSheet::EscapeCsvField(c.field), c.escaped) << c.field;
}

// Sends a comma, quotes and a line break through the writer and back through ApplyCsv, so the two
// must agree on the quoting. ApplyCsv returns an empty string when it has nothing to report.
TEST(EscapeCsvField, WhatItWritesReadsBackAsItWas) {
    LanguageDataConfig config;
    config.listLanguage = {SystemLanguage::English};
    const std::string tricky = "Tap, hold and \"drag\"\nthen let go";

    std::string csv = "id,English\n1," + ABakingSheet::EscapeCsvField(tricky) + "\n";

    EXPECT_EQ(config.ApplyCsv(csv), "");
    EXPECT_EQ(config.GetTextData("English", 1).textValue, tricky);
}

// Letters, digits and the marks - _ ~ . pass unchanged. The dots of "../" stay too, but the slash
// becomes %2F, so the text cannot split into further path segments. Other characters are encoded
// byte by byte in UTF-8: ô is two bytes, %C3%B4.
TEST(SheetAddress, IdAndTabStayOnePathSegmentEach) {
    EXPECT_EQ(ABakingSheet::EncodePathSegment("1AbC-_x~.9"), "1AbC-_x~.9");
    EXPECT_EQ(ABakingSheet::EncodePathSegment("../admin?x=1#y"), "..%2Fadmin%3Fx%3D1%23y");
    EXPECT_EQ(ABakingSheet::EncodePathSegment("Ngôn ngữ"), "Ng%C3%B4n%20ng%E1%BB%AF");
}

// ---- the fetch against a local server ----------------------------------------------------------

class SheetServer {
  public:
    SheetServer() {
        server_.Get("/good/Language", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(
                R"([{"id": "1", "English": "Hello", "German": "Hallo"}, {"id": "2", "English": "", "German": "Zwei"}])",
                "application/json");
        });
        server_.Get("/notrows/Language", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"error": "no such sheet"})", "application/json");
        });
        // Valid JSON of 65,538 bytes, about four times the 16 KiB limit that the fetch test sets.
        server_.Get("/big/Language", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("[" + std::string(64 * 1024, ' ') + "]", "application/json");
        });
        server_.Get("/silent/Language", [this](const httplib::Request&, httplib::Response& res) {
            // Holds the answer until the test is over (or ten seconds at most).
            std::unique_lock lock(mutex_);
            // The condition is checked before waiting as well, so a release that came first is not
            // missed. Ten seconds is far beyond the client's one-second timeout, so for the client
            // this server never answers.
            released_.wait_for(lock, std::chrono::seconds(10), [this] { return release_; });
            res.set_content("[]", "application/json");
        });
        // Takes any free port, so runs side by side do not collide. The handlers are all in place
        // before listening starts.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits for the server to run, so that neither a request nor the stop in the destructor
        // can come too early.
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The held handler is released before the server stops. The join waits for handlers still at
    // work, so without the release the silent case would hang here until its ten seconds were up.
    ~SheetServer() {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.stop();
        thread_.join();
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

// The sheet id is also the first part of the path on the server and the name of the test case. No
// handler is registered for "missing", which is what makes the server answer 404.
struct FetchCase {
    const char* sheetId;
    bool changes;
};

class SheetFetch : public ::testing::TestWithParam<FetchCase> {
  protected:
    // This body runs before the member server is destroyed, so the web requests are shut down
    // while the server still stands.
    ~SheetFetch() override { WebRequests::Shutdown(); }
    SheetServer server;
};

TEST_P(SheetFetch, OnlyTheGoodAnswerChangesTheTables) {
    const FetchCase& c = GetParam();
    LanguageDataConfig config;
    config.listLanguage = {SystemLanguage::English, SystemLanguage::German};
    config.linkSheetId = c.sheetId;
    // Old texts for the good answer to replace and for the failed ones to leave alone. German 1
    // gets none, so it has to stay empty after a failure.
    config.GetTextData("English", 1).textValue = "Old";
    config.GetTextData("German", 2).textValue = "Alt";
    ABakingSheet baking;
    baking.baseAddress = server.address();
    baking.timeoutSeconds = 1;
    baking.maxResponseBytes = 16 * 1024;

    bool done = false;
    std::string error;
    const auto start = std::chrono::steady_clock::now();
    config.FetchLanguageData(baking, [&](const std::string& e) {
        done = true;
        error = e;
    });
    // No game loop runs here, so the test pumps the requests itself. The limit of eight seconds
    // turns a fetch that never reports back into a failed check instead of an endless wait.
    while (!done && std::chrono::steady_clock::now() - start < std::chrono::seconds(8)) {
        WebRequests::Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    ASSERT_TRUE(done) << "the fetch did not finish within its bound";
    // Leaves room above the one-second timeout but stays well below the ten seconds the silent
    // handler may hold, so the fetch must have given up by itself.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    EXPECT_EQ(error.empty(), c.changes) << error;
    EXPECT_EQ(config.GetTextData("English", 1).textValue, c.changes ? "Hello" : "Old");
    EXPECT_EQ(config.GetTextData("German", 1).textValue, c.changes ? "Hallo" : "");
    EXPECT_EQ(config.GetTextData("German", 2).textValue, c.changes ? "Zwei" : "Alt");
    EXPECT_EQ(config.GetTextData("English", 2).textValue, "");  // an empty cell changes nothing
}

// GoogleTest accepts only letters, digits and underscores in these names and needs each to be
// different, so a new sheet id must keep to that.
INSTANTIATE_TEST_SUITE_P(Answers, SheetFetch,
                         ::testing::Values(FetchCase{"good", true}, FetchCase{"missing", false},
                                           FetchCase{"silent", false}, FetchCase{"big", false},
                                           FetchCase{"notrows", false}),
                         [](const auto& info) { return std::string(info.param.sheetId); });

TEST(SheetFetchOff, AnEmptyServiceAddressFetchesNothing) {
    LanguageDataConfig config;
    config.listLanguage = {SystemLanguage::English};
    ABakingSheet baking;
    std::string error;

    config.FetchLanguageData(baking, [&](const std::string& e) { error = e; });

    // Nothing is pumped before this check, so the error has to be reported within the call to
    // FetchLanguageData itself.
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(WebRequests::PendingCount(), 0u);
}

}  // namespace
}  // namespace legion
