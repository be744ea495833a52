/*
 * Follows lines from Log, LogWarning and LogError to the listeners and to legion.log. Logging is
 * state shared by the whole process, so the fixture shuts it down after each test. A listener
 * hears lines for as long as its handle owns it, and most tests collect those lines and compare
 * them whole. The rest covers cutting long text, masking secrets, an unusable folder and listeners
 * that log.
 */
#include "engine/platform/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "tests/support/temp_dir.h"

namespace legion::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using Line = std::pair<LogLevel, std::string>;

// A file that cannot be opened reads as empty text, so a check that something is absent means
// little without a check beside it that something is present.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Records what the log tells listeners while it lives.
class Recorder {
  public:
    std::vector<Line> lines;

  private:
    // Declared after lines so that it is destroyed first: the callback writes to lines through
    // this, and must be gone before the vector is.
    LogListener listener_ = Logging::AddListener(
        [this](LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
};

class LogTest : public ::testing::Test {
  protected:
    void TearDown() override { Logging::Shutdown(); }
};

TEST_F(LogTest, ListenersHearEveryLevelWhileTheirHandleLives) {
    std::vector<Line> heard;
    std::vector<Line> movedHeard;
    {
        LogListener listener = Logging::AddListener(
            [&](LogLevel level, const std::string& line) { heard.emplace_back(level, line); });
        LogListener moved = Logging::AddListener(
            [&](LogLevel level, const std::string& line) { movedHeard.emplace_back(level, line); });

        // A lone argument is written as it stands, braces included; the placeholders in the next
        // call are filled because arguments follow the text.
        Log("plain {not a format}");
        LogWarning("{} + {} = {}", 1, 2, 3);
        LogError(std::string("Lỗi ShowBanner: timeout"));
        listener = std::move(moved);  // the first listener goes; the second lives on in it
        EXPECT_FALSE(moved);
        Log("after the move");
    }
    Log("after the handles");

    EXPECT_THAT(heard, ElementsAre(Line{LogLevel::Info, "plain {not a format}"},
                                   Line{LogLevel::Warning, "1 + 2 = 3"},
                                   Line{LogLevel::Error, "Lỗi ShowBanner: timeout"}));
    // Three lines before the move and one after it. The line logged after the scope reaches
    // neither vector, as both handles are gone.
    ASSERT_EQ(movedHeard.size(), 4u);
    EXPECT_EQ(movedHeard.back(), (Line{LogLevel::Info, "after the move"}));
}

TEST(Excerpt, QuotesShortTextWholeAndLongTextCutWithItsLength) {
    struct Case {
        std::string text;
        std::size_t most;
        std::string expected;
    };
    // The limit counts bytes, and text exactly at the limit stays whole. In the é row the letters
    // take 1 + 2 + 1 = 4 bytes; a cut at 2 would split é, so it moves back to 1.
    const Case cases[] = {
        {"short", 10, "short"},
        {"exactly10!", 10, "exactly10!"},
        {"abcdefghijkl", 4, "abcd… (12 bytes)"},
        {"aé"
         "b",
         2, "a… (4 bytes)"},  // never half of é
        {"", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Excerpt(c.text, c.most), c.expected) << c.text;
}

TEST_F(LogTest, AHugeLineReachesListenersCutToTheBoundWithItsLength) {
    std::vector<Line> heard;
    LogListener listener = Logging::AddListener(
        [&](LogLevel level, const std::string& line) { heard.emplace_back(level, line); });

    // The prefix has 10 bytes and the filler 50 * 1024 * 1024 = 52428800, which gives the 52428810
    // expected below.
    LogError("language: " + std::string(50 * 1024 * 1024, 'x'));

    ASSERT_EQ(heard.size(), 1u);
    // The 32 spare bytes leave room for the note of the full length, which comes on top of the
    // bound.
    EXPECT_LE(heard[0].second.size(), kMaxLogLineBytes + 32);
    EXPECT_NE(heard[0].second.find("(52428810 bytes)"), std::string::npos);
}

TEST_F(LogTest, InitWritesLegionLogInTheDataFolder) {
    legion::test::TempDir dir;
    ASSERT_EQ(Logging::Init(dir.path(), /*console=*/false), "");

    Log("scene Main became current");
    LogError("level {} failed to load", 3);
    // Ends writing to the file before it is read, and makes the next line one that must not appear
    // in it.
    Logging::Shutdown();
    Log("after shutdown goes to the console only");

    const std::string text = ReadText(dir / "legion.log");
    EXPECT_THAT(text, HasSubstr("[info] scene Main became current\n"));
    EXPECT_THAT(text, HasSubstr("[error] level 3 failed to load\n"));
    EXPECT_THAT(text, Not(HasSubstr("after shutdown")));
}

TEST_F(LogTest, UnusableDataFolderIsReportedAndLoggingGoesOn) {
    legion::test::TempDir dir;
    // A plain file stands where the folder should be, so no legion.log can be created beneath it.
    std::ofstream(dir / "not-a-folder") << "file";
    Recorder recorder;

    const std::string error = Logging::Init(dir / "not-a-folder", false);
    Log("still logging");

    EXPECT_THAT(error, HasSubstr("legion.log"));
    // The recorder was listening during Init, so this exact match also shows that the failure is
    // returned to the caller and not sent to listeners.
    EXPECT_THAT(recorder.lines, ElementsAre(Line{LogLevel::Info, "still logging"}));
}

TEST_F(LogTest, RegisteredSecretsAreMaskedEverywhere) {
    legion::test::TempDir dir;
    ASSERT_EQ(Logging::Init(dir.path(), false), "");
    Logging::RegisterSecret("k3y-AbC");
    // Replacing the shorter secret first would break up the longer one and leave its tail readable
    // behind the stars.
    Logging::RegisterSecret("k3y-AbC-long-tail");  // contains the first: masked whole
    Logging::RegisterSecret("");
    Recorder recorder;

    LogError("init failed for sdk key k3y-AbC-long-tail (retry with k3y-AbC)");
    Logging::Shutdown();

    const std::string expected = "init failed for sdk key *** (retry with ***)";
    EXPECT_THAT(recorder.lines, ElementsAre(Line{LogLevel::Error, expected}));
    EXPECT_THAT(ReadText(dir / "legion.log"), HasSubstr(expected));
    EXPECT_THAT(ReadText(dir / "legion.log"), Not(HasSubstr("k3y")));
    // Shutdown has already run, so registered secrets outlast it, and later tests in the same
    // process still have them masked.
    EXPECT_EQ(Logging::Mask("x k3y-AbC y"), "x *** y");
}

TEST_F(LogTest, ListenersMayLogAndRemoveThemselves) {
    Recorder recorder;
    // Declared before it is assigned because the callback captures it by reference and resets it.
    LogListener echo;
    // The listener removes itself while it is being called, so delivery has to cope with its list
    // of listeners changing under it.
    echo = Logging::AddListener([&](LogLevel, const std::string& line) {
        Log("echo of " + line);  // written, but not told to listeners again
        echo.Reset();
    });

    Log("first");
    Log("second");

    // The echo of "first" is missing here: a line logged from inside a listener is not delivered
    // again, which would otherwise recurse.
    EXPECT_THAT(recorder.lines,
                ElementsAre(Line{LogLevel::Info, "first"}, Line{LogLevel::Info, "second"}));
}

}  // namespace
}  // namespace legion::test
