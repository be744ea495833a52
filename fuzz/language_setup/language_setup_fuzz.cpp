// Feeds arbitrary bytes as the language setup file. The setup is read from a file (as the game
// reads it), so each input is written to a private folder first. Whatever the text, English is
// offered, no language is offered twice, every offered language has its table, and a complaint
// names the file it is about.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/support/fuzz_checks.h"
#include "game/localization/language_data_config.h"

namespace {

namespace fs = std::filesystem;

struct Files {
    fs::path setup, table;
};

// Made once and kept to the end (never destroyed, so the clean-up at exit can still read it).
const Files& Folder() {
    static const Files* files = [] {
        fs::path dir = fs::temp_directory_path() /
                       ("legion-fuzz-language-setup-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        auto* f = new Files{dir / "languages.json", dir / "language.csv"};
        std::ofstream(f->table, std::ios::binary) << "id,English,German,Vietnamese\n"
                                                     "1,Play,Spielen,Chơi\n"
                                                     "2,Gold,Gold,Vàng\n";
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(Folder().setup.parent_path(), ec);
        });
        return f;
    }();
    return *files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace legion;
    using fuzz::Require;
    const Files& files = Folder();
    std::ofstream(files.setup, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    LanguageDataConfig config;
    const std::string error = LoadLanguageData(files.setup, files.table, config);
    if (!error.empty())
        Require(error.starts_with(files.setup.string() + ": ") ||
                error.starts_with(files.table.string() + ": "));
    const auto& offered = config.listLanguage;
    Require(std::find(offered.begin(), offered.end(), SystemLanguage::English) != offered.end());
    for (std::size_t i = 0; i < offered.size(); ++i) {
        Require(std::count(offered.begin(), offered.end(), offered[i]) == 1);
        Require(config.GetLanguageContainer(SystemLanguageName(offered[i])).language == offered[i]);
    }
    return 0;
}
