#include "game/ui/ui_text.h"

#include "game/core/game_manager.h"

namespace legion {

namespace {

struct Entry {
    std::string_view id;
    std::string_view english;
};

// Every text of the meta screens, by id, in English, grouped by screen.
constexpr Entry kEnglish[] = {
    {"claim_bricks_ad", "CLAIM x2"},
    {"claim_bricks_body", "Mission complete! Your bricks:"},
    {"claim_bricks_title", "CLAIM BRICKS"},
    {"cheat_add_bricks", "+100 BRICKS"},
    {"cheat_add_gold", "+10K GOLD"},
    {"cheat_add_keys", "+3 KEYS"},
    {"cheat_cheat_gold", "Gold cheat"},
    {"cheat_go_level", "GO TO LEVEL"},
    {"cheat_hide_ui", "Hide interface"},
    {"cheat_level_hint", "Level number"},
    {"cheat_no_banner", "No banner"},
    {"cheat_no_inter", "No interstitial"},
    {"cheat_no_reward", "No rewarded ad"},
    {"cheat_record_level", "SET LEVEL"},
    {"cheat_scenes", "Open a scene"},
    {"cheat_spawn_melee", "MELEE LV"},
    {"cheat_spawn_range", "ARCHER LV"},
    {"cheat_title", "DEVELOPER"},
    {"collection_back", "BACK"},
    {"collection_build", "BUILD"},
    {"collection_complete", "Complete {0}%"},
    {"collection_statue", "{0}. {1}"},
    {"collection_title", "COLLECTION"},
    {"daily_missions_title", "DAILY MISSIONS"},
    {"example_content", "Hello from the test popup!"},
    {"example_press", "PRESS ME"},
    {"example_title", "TEST"},
    {"get_it", "GET IT"},
    {"lucky_spin_title", "LUCKY SPIN"},
    {"mission_buy_soldiers_10", "Buy 10 soldiers"},
    {"mission_buy_soldiers_5", "Buy 5 soldiers"},
    {"mission_claim", "CLAIM"},
    {"mission_complete", "Complete : {0}"},
    {"mission_earn_gold_10k", "Earn 10K gold"},
    {"mission_earn_gold_20k", "Earn 20K gold"},
    {"mission_earn_gold_5k", "Earn 5K gold"},
    {"mission_open_box_1", "Open a lucky box"},
    {"mission_open_box_3", "Open 3 lucky boxes"},
    {"mission_spin_wheel_1", "Spin the lucky wheel"},
    {"mission_spin_wheel_3", "Spin the lucky wheel 3 times"},
    {"mission_win_bonus_level", "Win the bonus level"},
    {"mission_win_bonus_level_2", "Win the bonus level twice"},
    {"mission_win_levels_2", "Win 2 levels"},
    {"mission_win_levels_3", "Win 3 levels"},
    {"mission_win_levels_5", "Win 5 levels"},
    {"missions_all_done", "All done! New missions tomorrow"},
    {"missions_claim_all", "CLAIM +{0}"},
    {"missions_hint", "Finish all three for a bonus"},
    {"no_internet_body", "Please check your connection and try again."},
    {"no_internet_title", "NO INTERNET"},
    {"no_thanks", "No, thanks"},
    {"ok", "OK"},
    {"offline_body", "Your army earned gold while you were away!"},
    {"offline_title", "WELCOME BACK"},
    {"rate_body", "Do you enjoy Legion?\nTap a star to rate us!"},
    {"rate_later", "LATER"},
    {"rate_title", "RATE US"},
    {"reward_collection_body", "Statue complete! Your reward:"},
    {"reward_collection_title", "STATUE COMPLETE"},
    {"reward_x3", "CLAIM x3"},
    {"statue_archer", "The Archer"},
    {"statue_dragon", "The Dragon"},
    {"statue_horse", "The Horse"},
    {"statue_king", "The King"},
    {"statue_lion", "The Lion"},
    {"statue_warrior", "The Warrior"},
    {"setting_confirm", "CONFIRM"},
    {"setting_language", "Language"},
    {"setting_music", "Music"},
    {"setting_privacy", "PRIVACY OPTIONS"},
    {"setting_sound", "Sound"},
    {"setting_title", "SETTINGS"},
    {"spin_ads", "SPIN"},
    {"spin_free", "SPIN FREE"},
    {"spin_next_free", "Free spin in"},
    {"video_close", "CLOSE"},
    {"video_desert", "Desert march"},
    {"video_night", "Night raid"},
    {"video_siege", "Castle siege"},
    {"video_snow", "Snow battle"},
    {"video_reward", "Watch to the end: +10K gold"},
    {"video_title", "MORE FUN"},
};

const Entry* FindEnglish(std::string_view id) {
    for (const Entry& e : kEnglish)
        if (e.id == id)
            return &e;
    return nullptr;
}

}  // namespace

std::string UiText(std::string_view textId) {
    if (const GameManager* gm = GameManager::TryGet()) {
        std::string text = gm->GetTextData(std::string(textId)).text;
        if (!text.empty())
            return text;
    }
    if (const Entry* e = FindEnglish(textId))
        return std::string(e->english);
    return std::string(textId);
}

std::string UiFormat(std::string_view textId, std::initializer_list<std::string_view> args) {
    std::string text = UiText(textId);
    std::size_t i = 0;
    for (std::string_view arg : args) {
        const std::string key = "{" + std::to_string(i++) + "}";
        if (std::size_t at = text.find(key); at != std::string::npos)
            text.replace(at, key.size(), arg);
    }
    return text;
}

bool HasUiText(std::string_view textId) {
    return FindEnglish(textId) != nullptr;
}

}  // namespace legion
