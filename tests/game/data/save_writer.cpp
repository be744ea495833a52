// Saves the series of records into DIR/prefs.sqlite3 as fast as it can, until it is killed.
#include <cstdio>

#include "engine/platform/prefs_store.h"
#include "tests/game/data/save_record_series.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: legion_save_writer DIR\n");
        return 2;
    }
    legion::PrefsStore prefs;
    if (std::string e = prefs.Open(std::filesystem::path(argv[1]) / "prefs.sqlite3"); !e.empty()) {
        std::fprintf(stderr, "%s\n", e.c_str());
        return 1;
    }
    // Resumes from the last stored step, so the numbers keep rising when the writer is started
    // again on the same folder; an empty store begins with step 1.
    int step = prefs.HasKey("Step") ? prefs.GetInt("Step") : 0;
    for (;;) {
        ++step;
        prefs.SetString("GameSave", legion::ToJson(legion::test::SeriesRecord(step)));
        // Set before the one Save below, so the stored step names the record beside it.
        prefs.SetInt("Step", step);
        if (std::string e = prefs.Save(); !e.empty()) {
            std::fprintf(stderr, "%s\n", e.c_str());
            return 1;
        }
    }
}
