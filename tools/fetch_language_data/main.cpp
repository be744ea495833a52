// fetch_language_data [--assets DIR] [--sheet-id ID] [--service URL] [--timeout SECONDS]
//                     [--out FILE] [--dry-run]
//
// The authoring command that refreshes the language table from the online sheet: it reads the
// language setup and table of DIR (default: assets below the current folder), downloads tab
// "sheet" of the sheet through the sheet-to-JSON service, applies it (every offered language's
// non-empty cells), and writes the table back in its own layout (language_table_writer.h) to
// FILE (default: DIR/lang/language.csv). The sheet id and the service's address default to the
// settings `languageSheetId` and `sheetServiceUrl` of DIR/config/settings.json. With --dry-run
// it prints the new table instead of writing it. Exits 0 on success, 1 when the fetch or the
// sheet fails (the table is then left untouched), 2 on a usage error.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/platform/json.h"
#include "engine/platform/web_request.h"
#include "game/localization/a_baking_sheet.h"
#include "game/localization/language_data_config.h"
#include "game/localization/language_table_writer.h"

namespace {

int Usage() {
    std::cerr << "usage: fetch_language_data [--assets DIR] [--sheet-id ID] [--service URL]\n"
                 "                           [--timeout SECONDS] [--out FILE] [--dry-run]\n";
    return 2;
}

std::string Setting(const std::filesystem::path& settings, const char* key) {
    legion::JsonResult read = legion::ReadJsonFile(settings);
    if (!read || !read->is_object())
        return {};
    auto it = read->find(key);
    return it != read->end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

int main(int argc, char** argv) {
    using namespace legion;
    std::filesystem::path assets = "assets";
    std::string sheetId, service, out;
    double timeout = 30;
    bool dryRun = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](std::string& to) {
            if (i + 1 >= argc)
                return false;
            to = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--assets" && value(v)) {
            assets = v;
        } else if (a == "--sheet-id" && value(v)) {
            sheetId = v;
        } else if (a == "--service" && value(v)) {
            service = v;
        } else if (a == "--out" && value(v)) {
            out = v;
        } else if (a == "--timeout" && value(v)) {
            try {
                timeout = std::stod(v);
            } catch (...) {
                return Usage();
            }
            if (!(timeout > 0 && timeout <= 600))
                return Usage();
        } else if (a == "--dry-run") {
            dryRun = true;
        } else {
            return Usage();
        }
    }
    const std::filesystem::path settings = assets / "config/settings.json";
    if (sheetId.empty())
        sheetId = Setting(settings, "languageSheetId");
    if (service.empty())
        service = Setting(settings, "sheetServiceUrl");
    if (sheetId.empty() || service.empty()) {
        std::cerr << "fetch_language_data: no sheet id or service address (settings "
                     "languageSheetId and sheetServiceUrl of "
                  << settings.string() << ", or --sheet-id and --service)\n";
        return 1;
    }
    const std::filesystem::path table = assets / "lang/language.csv";
    const std::filesystem::path target = out.empty() ? table : std::filesystem::path(out);

    LanguageDataConfig config;
    std::string error = LoadLanguageData(assets / "lang/languages.json", table, config);
    if (!error.empty()) {
        std::cerr << "fetch_language_data: " << error << "\n";
        return 1;
    }
    config.linkSheetId = sheetId;
    std::ifstream in(table, std::ios::binary);
    std::ostringstream original;
    original << in.rdbuf();

    ABakingSheet baking;
    baking.baseAddress = service;
    baking.timeoutSeconds = timeout;
    bool done = false;
    config.FetchLanguageData(baking, [&](const std::string& e) {
        done = true;
        error = e;
    });
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<long>((timeout + 5) * 1000));
    while (!done && std::chrono::steady_clock::now() < deadline) {
        WebRequests::Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    WebRequests::Shutdown();
    if (!done)
        error = "the sheet service did not answer in time";
    if (!error.empty()) {
        std::cerr << "fetch_language_data: " << error << "; " << table.string()
                  << " is unchanged\n";
        return 1;
    }

    const std::string updated = WriteLanguageTable(original.str(), config);
    if (dryRun) {
        std::cout << updated;
        return 0;
    }
    const std::filesystem::path temp = target.string() + ".new";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file << updated;
        if (!file.flush()) {
            std::cerr << "fetch_language_data: cannot write " << temp.string() << "\n";
            return 1;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) {
        std::cerr << "fetch_language_data: cannot replace " << target.string() << ": "
                  << ec.message() << "\n";
        return 1;
    }
    std::cout << "fetch_language_data: " << target.string() << " updated from sheet "
              << config.sheet << "\n";
    return 0;
}
