// ServicesGame: a whole game for the ad, analytics and consent rules, with the `ad` audit events
// at hand and every log line kept (the harness leaves the services' routine error lines out of
// its `errors`; these tests read them).
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/log.h"
#include "game/services/game_environment.h"
#include "sdk/app_state_notifier.h"
#include "tests/support/game_harness.h"
#include "tests/support/temp_dir.h"

namespace legion::test {

struct AdEvent {
    double t = 0;
    std::string action, format, placement, network;
};

class ServicesGame {
  public:
    // `remote` (JSON) becomes the data folder's remote configuration when not empty.
    explicit ServicesGame(HarnessOptions options, const std::string& remote = "") {
        if (!options.dataDir)
            options.In(dir_.path());
        if (!remote.empty())
            std::ofstream(*options.dataDir / "remote_config.json") << remote;
        game = std::make_unique<GameHarness>(options);
        // The harness's own record, plus each ad event's moment.
        game->env().SetEventSink([this](std::string_view type, const OrderedJson& fields) {
            game->events.push_back({std::string(type), fields});
            if (type == "ad")
                ads_.push_back({game->world().time().realtimeSinceStartup,
                                fields.value("action", ""), fields.value("format", ""),
                                fields.value("placement", ""), fields.value("network", "")});
        });
        listener_ = Logging::AddListener(
            [this](LogLevel, const std::string& message) { lines.push_back(message); });
    }
    ~ServicesGame() {
        listener_.Reset();
        game.reset();  // before its folder goes
    }

    std::vector<AdEvent> Ads(const std::string& action = "", const std::string& format = "",
                             const std::string& network = "") const {
        std::vector<AdEvent> out;
        for (const AdEvent& a : ads_)
            if ((action.empty() || a.action == action) && (format.empty() || a.format == format) &&
                (network.empty() || a.network == network))
                out.push_back(a);
        return out;
    }
    bool Logged(const std::string& line) const {
        for (const auto& l : lines)
            if (l == line)
                return true;
        return false;
    }
    // Going to the background and back, as a lost and regained window focus does.
    void Pause(bool paused) {
        game->world().SendApplicationPause(paused);
        game->env().appState().Notify(paused ? AppState::Background : AppState::Foreground);
    }

    std::unique_ptr<GameHarness> game;
    std::vector<std::string> lines;

  private:
    TempDir dir_;
    std::vector<AdEvent> ads_;
    LogListener listener_;
};

}  // namespace legion::test
