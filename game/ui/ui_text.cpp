/*
 * Turns a text id into the words a screen shows. One constant table ties each id to a row number
 * and an English text; UiText finds the entry, asks the GameManager for that row, and falls back
 * to the English. UiFormat starts from UiText's result and fills in numbered placeholders, while
 * HasUiText consults the constant table alone.
 */
#include "game/ui/ui_text.h"

#include "game/core/game_manager.h"

namespace legion {

namespace {

// The views point at string literals, which live as long as the program, so an entry owns no
// memory and the table can be constexpr.
struct Entry {
    std::string_view id;
    int textId;  // its row in assets/lang/language.csv
    std::string_view english;
};

// Every text of the meta screens: its name, its row of the language table, and its English for
// a table that lacks the row.
constexpr Entry kEnglish[] = {
    {"claim_bricks_ad", 702, "CLAIM x2"},
    {"claim_bricks_body", 703, "Mission complete! Your bricks:"},
    {"cheat_add_bricks", 908, "+100 BRICKS"},
    {"cheat_add_gold", 909, "+10K GOLD"},
    {"cheat_add_keys", 910, "+3 KEYS"},
    {"cheat_cheat_gold", 911, "Gold cheat"},
    {"cheat_go_level", 912, "GO TO LEVEL"},
    {"cheat_hide_ui", 913, "Hide interface"},
    {"cheat_level_hint", 914, "Level number"},
    {"cheat_no_banner", 915, "No banner"},
    {"cheat_no_inter", 916, "No interstitial"},
    {"cheat_no_reward", 917, "No rewarded ad"},
    {"cheat_record_level", 918, "SET LEVEL"},
    {"cheat_scenes", 919, "Open a scene"},
    {"cheat_spawn_melee", 920, "MELEE LV"},
    {"cheat_spawn_range", 921, "ARCHER LV"},
    {"collection_back", 1003, "BACK"},
    {"collection_build", 1004, "BUILD"},
    {"collection_complete", 1005, "Complete {0}%"},
    {"collection_statue", 1006, "{0}. {1}"},
    {"collection_title", 1007, "COLLECTION"},
    {"example_content", 922, "Hello from the test popup!"},
    {"example_press", 923, "PRESS ME"},
    {"example_title", 924, "TEST"},
    {"get_it", 925, "GET IT"},
    {"mission_buy_soldiers_10", 704, "Buy 10 soldiers"},
    {"mission_buy_soldiers_5", 705, "Buy 5 soldiers"},
    {"mission_claim", 706, "CLAIM"},
    {"mission_complete", 707, "Complete : {0}"},
    {"mission_earn_gold_10k", 708, "Earn 10K gold"},
    {"mission_earn_gold_20k", 709, "Earn 20K gold"},
    {"mission_earn_gold_5k", 710, "Earn 5K gold"},
    {"mission_open_box_1", 711, "Open a lucky box"},
    {"mission_open_box_3", 712, "Open 3 lucky boxes"},
    {"mission_spin_wheel_1", 713, "Spin the lucky wheel"},
    {"mission_spin_wheel_3", 714, "Spin the lucky wheel 3 times"},
    {"mission_win_bonus_level", 715, "Win the bonus level"},
    {"mission_win_bonus_level_2", 716, "Win the bonus level twice"},
    {"mission_win_levels_2", 717, "Win 2 levels"},
    {"mission_win_levels_3", 718, "Win 3 levels"},
    {"mission_win_levels_5", 719, "Win 5 levels"},
    {"missions_all_done", 720, "All done! New missions tomorrow"},
    {"missions_claim_all", 721, "CLAIM +{0}"},
    {"missions_hint", 722, "Finish all three for a bonus"},
    {"no_internet_body", 926, "Please check your connection and try again."},
    {"no_thanks", 927, "No, thanks"},
    {"ok", 928, "OK"},
    {"offline_body", 929, "Your army earned gold while you were away!"},
    {"rate_body", 930, "Do you enjoy Legion?\nTap a star to rate us!"},
    {"rate_later", 931, "LATER"},
    {"reward_collection_body", 1008, "Statue complete! Your reward:"},
    {"reward_x3", 1009, "CLAIM x3"},
    {"statue_archer", 1010, "The Archer"},
    {"statue_dragon", 1011, "The Dragon"},
    {"statue_horse", 1012, "The Horse"},
    {"statue_king", 1013, "The King"},
    {"statue_lion", 1014, "The Lion"},
    {"statue_warrior", 1015, "The Warrior"},
    {"setting_confirm", 932, "CONFIRM"},
    {"setting_language", 933, "Language"},
    {"setting_music", 934, "Music"},
    {"setting_privacy", 935, "PRIVACY OPTIONS"},
    {"setting_sound", 936, "Sound"},
    {"spin_ads", 802, "SPIN"},
    {"spin_free", 803, "SPIN FREE"},
    {"spin_next_free", 804, "Free spin in"},
    {"video_close", 937, "CLOSE"},
    {"video_desert", 938, "Desert march"},
    {"video_night", 939, "Night raid"},
    {"video_siege", 940, "Castle siege"},
    {"video_snow", 941, "Snow battle"},
    {"video_reward", 942, "Watch to the end: +10K gold"},
};

// Scans from the top and compares whole ids, case included; if an id were listed twice, the
// earlier entry would win. The pointer refers to the constant table, so it stays valid.
const Entry* FindEnglish(std::string_view id) {
    for (const Entry& e : kEnglish)
        if (e.id == id)
            return &e;
    return nullptr;
}

}  // namespace

std::string UiText(std::string_view textId) {
    const Entry* e = FindEnglish(textId);
    // Comes before the manager is asked, because without an entry there is no row number to look
    // up.
    if (!e)
        return std::string(textId);
    // With no manager to ask, the lookup is skipped and the English answers.
    if (GameManager* gm = GameManager::TryGet()) {
        const std::string& text = gm->GetTextData(e->textId).textValue;
        // An empty text counts as missing, so a blank row shows English rather than an empty
        // label.
        if (!text.empty())
            return text;
    }
    return std::string(e->english);
}

// Fills one placeholder per pass: "{0}. {1}" with the arguments "2" and "The Lion" becomes "2.
// {1}" and then "2. The Lion".
std::string UiFormat(std::string_view textId, std::initializer_list<std::string_view> args) {
    std::string text = UiText(textId);
    std::size_t i = 0;
    for (std::string_view arg : args) {
        // The index moves on even when the placeholder is not found, so the second argument
        // belongs to "{1}" whatever happened to the first.
        const std::string key = "{" + std::to_string(i++) + "}";
        // Replaces the first occurrence only, and drops an argument whose key is absent. The
        // search covers text already inserted, so an argument must not itself contain a later key
        // such as "{1}".
        if (std::size_t at = text.find(key); at != std::string::npos)
            text.replace(at, key.size(), arg);
    }
    return text;
}

// Says nothing about the language table: an id is known here even when its row has no text.
bool HasUiText(std::string_view textId) {
    return FindEnglish(textId) != nullptr;
}

}  // namespace legion
