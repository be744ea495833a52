// The data folder as two processes, a read-only disk or a full one meet it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "engine/platform/json.h"
#include "engine/platform/prefs_store.h"
#include "game/data/game_save.h"
#include "tests/support/temp_dir.h"

namespace legion::test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

// Starts `legion` with `args`, its standard error into `err`; `inChild` runs in the child just
// before the program starts (to drop privileges or limit file sizes). Standard output goes to a
// pipe whose reading end is `*out` when asked for (a pipe is not held to a file-size limit),
// else nowhere.
pid_t Spawn(const std::vector<std::string>& args, const fs::path& err,
            const std::function<void()>& inChild = {}, int* out = nullptr) {
    int pipeFds[2] = {-1, -1};
    if (out && pipe(pipeFds) != 0)
        return -1;
    pid_t pid = fork();
    if (pid != 0) {
        if (out) {
            close(pipeFds[1]);
            *out = pipeFds[0];
        }
        return pid;
    }
    int o = out ? pipeFds[1] : open("/dev/null", O_WRONLY);
    int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    dup2(o, 1);
    dup2(e, 2);
    if (inChild)
        inChild();
    std::vector<char*> argv{const_cast<char*>(LEGION_BINARY)};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(LEGION_BINARY, argv.data());
    _exit(127);
}

int Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string ReadAll(int fd) {
    std::string text;
    char buffer[65536];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(fd);
    return text;
}

std::vector<Json> ParseEvents(const std::string& text) {
    std::vector<Json> events;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (JsonResult r = ParseJson(line); r && r.value.is_object())
            events.push_back(r.value);
    return events;
}

// Every file of a folder whose name starts with `prefix`, with its contents, to show that a run
// left them exactly as they were.
std::map<std::string, std::string> Snapshot(const fs::path& folder,
                                            const std::string& prefix = "") {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            files[entry.path().filename().string()] = ReadFile(entry.path());
    return files;
}

void StoreRecord(const fs::path& data, int gold, int allLevelWin) {
    GameSave save(20816, 499584);
    save.isNew = false;
    save.gold = gold;
    save.allLevelWin = allLevelWin;
    save.level = allLevelWin;
    PrefsStore prefs;
    ASSERT_EQ(prefs.Open(data / "prefs.sqlite3"), "");
    prefs.SetString("GameSave", ToJson(save));
    ASSERT_EQ(prefs.Save(), "");
}

TEST(DataFolder, ASecondGameOnTheSameFolderNamesItAndItsHolderAndTouchesNothing) {
    TempDir dir;
    const fs::path data = dir / "data";
    const std::vector<std::string> args{"--headless", "--data-dir", data.string(), "--seconds",
                                        "100000"};
    pid_t first = Spawn(args, dir / "first.err");
    const std::string holder = std::to_string(first);
    // The first game holds the folder once its process id stands in the lock file (a bound of a
    // minute: a loaded machine can take seconds to start a game).
    for (int i = 0; i < 12000 && ReadFile(data / "legion.lock").rfind(holder, 0) != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(ReadFile(data / "legion.lock").rfind(holder, 0), 0u)
        << "the first game never started";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // let it reach its own pace
    // Hold it still, so that any change to the folder is the second's (and wait until it has
    // stopped: the signal is delivered, not obeyed, when kill returns).
    kill(first, SIGSTOP);
    int stopped = 0;
    ASSERT_EQ(waitpid(first, &stopped, WUNTRACED), first);
    ASSERT_TRUE(WIFSTOPPED(stopped));
    const auto before = Snapshot(data);

    int second = Wait(Spawn(args, dir / "second.err"));

    const std::string message = ReadFile(dir / "second.err");
    EXPECT_EQ(second, 3);
    EXPECT_NE(message.find(data.string()), std::string::npos) << message;
    EXPECT_NE(message.find("process " + holder), std::string::npos) << message;
    EXPECT_EQ(Snapshot(data), before);
    kill(first, SIGCONT);
    kill(first, SIGTERM);
    EXPECT_EQ(Wait(first), 0) << ReadFile(dir / "first.err");
}

// A stop asked for while the game is still starting up (it holds its folder before it has built
// its world) ends it as cleanly as a later one: exit 0, not death by the signal.
TEST(DataFolder, AStopAskedForAsTheGameStartsEndsItCleanly) {
    TempDir dir;
    const fs::path data = dir / "data";
    pid_t game =
        Spawn({"--headless", "--data-dir", data.string(), "--seconds", "100000"}, dir / "game.err");
    const std::string holder = std::to_string(game);
    for (int i = 0; i < 12000 && ReadFile(data / "legion.lock").rfind(holder, 0) != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    kill(game, SIGTERM);
    EXPECT_EQ(Wait(game), 0) << ReadFile(dir / "game.err");
}

// A store that can be read but not written: the game plays from the stored record, says once
// that progress will not be kept, and leaves the store's files exactly as they were (the log
// and analytics go wherever the folder still takes them). As root, permissions do not stop a
// write, so the game runs as "nobody" then: the real refusal by the system, met by the real
// store. A full disk is a file-size limit of 0 on the game's process: every write to a file
// fails (EFBIG), and SQLite meets it as it meets ENOSPC, as a failed write.
struct ReadOnlyCase {
    const char* name;
    bool folderReadOnly;
    bool fileReadOnly;
    bool diskFull;
    bool withSave;
};

class ReadOnlyStore : public ::testing::TestWithParam<ReadOnlyCase> {};

TEST_P(ReadOnlyStore, PlaysFromTheRecordSaysSoOnceAndWritesNothing) {
    const ReadOnlyCase& c = GetParam();
    TempDir dir;
    const fs::path data = dir / "data";
    fs::create_directories(data);
    if (c.withSave) {
        StoreRecord(data, 4321, 7);
    } else if (c.fileReadOnly) {
        ASSERT_EQ(PrefsStore().Open(data / "prefs.sqlite3"), "");  // a store without a record
    }
    const bool asRoot = geteuid() == 0;
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(data, c.folderReadOnly ? fs::perms(0555) : fs::perms::all);
    for (const auto& entry : fs::directory_iterator(data))
        fs::permissions(entry.path(), c.fileReadOnly ? fs::perms(0444) : fs::perms(0666));
    const auto before = Snapshot(data, "prefs");

    int events = -1;
    pid_t pid = Spawn(
        {"--headless", "--data-dir", data.string(), "--seconds", "8", "--events", "-"},
        dir / "stderr",
        [&] {
            if (c.diskFull) {
                signal(SIGXFSZ, SIG_IGN);
                rlimit none{0, 0};
                setrlimit(RLIMIT_FSIZE, &none);
            }
            if (asRoot && (c.folderReadOnly || c.fileReadOnly) &&
                (setgid(kNobody) != 0 || setuid(kNobody) != 0))
                _exit(126);
        },
        &events);
    const std::string stream = ReadAll(events);
    int code = Wait(pid);

    ASSERT_EQ(code, 0) << ReadFile(dir / "stderr");
    int notices = 0;
    Json record;
    for (const Json& e : ParseEvents(stream)) {
        if (e["type"] == "error" &&
            e["message"].get<std::string>().find("progress will not be kept") != std::string::npos)
            ++notices;
        if (e["type"] == "save")
            record = e["record"];
    }
    EXPECT_EQ(notices, 1);
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record["gold"], c.withSave ? 4321 : 200);
    EXPECT_EQ(record["allLevelWin"], c.withSave ? 7 : 1);
    fs::permissions(data, fs::perms::all);
    auto after = Snapshot(data, "prefs");
    if (c.diskFull) {
        // The only trace a full disk may keep: empty files it could create but not fill.
        for (auto it = after.begin(); it != after.end();)
            it = it->second.empty() && !before.count(it->first) ? after.erase(it) : ++it;
    }
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(
    DataFolder, ReadOnlyStore,
    ::testing::Values(ReadOnlyCase{"FolderReadOnlyWithSave", true, false, false, true},
                      ReadOnlyCase{"FolderReadOnlyNoSave", true, false, false, false},
                      ReadOnlyCase{"FileReadOnlyWithSave", false, true, false, true},
                      ReadOnlyCase{"FileReadOnlyNoSave", false, true, false, false},
                      ReadOnlyCase{"BothReadOnlyWithSave", true, true, false, true},
                      ReadOnlyCase{"BothReadOnlyNoSave", true, true, false, false},
                      ReadOnlyCase{"DiskFullWithSave", false, false, true, true},
                      ReadOnlyCase{"DiskFullNoSave", false, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace legion::test
