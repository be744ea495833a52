// Popup_levelUpChallenge: the upgrade cards of the defense challenge. Each level-up freezes the
// game and offers three of ten cards; the first, third, fifth ... offer holds one card that a
// rewarded advertisement pays for. A pick applies its card, the others slide away, and the
// popup either offers the next three (several level-ups pending) or closes and lets the game
// run again. Its waits and tweens run on real time: the game is stopped underneath.
//
//     popup->ActiveSetup();     // match start: pools full, counters 0
//     popup->Open();            // a level-up: time scale 0, three cards come down
//     popup->Pick(0);           // the damage card (what its button does)
//
// Card numbers, their pools and when they leave them are the table in `Card` below; the
// scene builds the ten card objects (index = card number) and their texts.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace legion {

class CanvasGroup;
class RectTransform;
class Soldier_challenge;
class Text;

class Popup_levelUpChallenge : public Component {
  public:
    enum Card : int {
        kDamage = 0,       // free, stays
        kGold = 1,         // free, stays
        kAtkSpeed = 2,     // free, stays
        kCrit = 3,         // free, stays
        kDoubleShot = 4,   // free, leaves once every occupied spot has one
        kWall = 5,         // free, stays
        kOneHit = 6,       // ad, leaves after the 4th pick
        kSpaceStone = 7,   // ad, leaves after the 4th pick
        kBestSoldier = 8,  // ad, leaves after 1 pick or when no defender can grow
        kFaster = 9,       // ad, leaves after the 2nd pick
    };
    static constexpr int kCards = 10;
    static constexpr int kShown = 3;
    static constexpr float kSlide = 100;          // reference units a card slides in and out
    static constexpr float kSlideSeconds = 0.5f;  // real time
    static constexpr float kBetweenCards = 0.2f;  // real time
    static constexpr float kAfterPick = 1;        // real time

    std::array<Weak<GameObject>, kCards> obj_btnUpdate;  // scene
    std::array<Weak<CanvasGroup>, kCards> canvasGroups;  // scene
    std::array<Weak<Text>, kCards> nameUpdateButtons;    // scene: the card titles
    std::array<Vector2, kShown> slots{};                 // scene: the three resting places
    std::vector<int> randomArrayInt;                     // the free pool
    std::vector<int> randomArrayInt_ads;                 // the advertisement pool
    std::array<int, kShown> choosedIndex{};
    int countUpdateSpaceStone = 0, countUpdateOneHit = 0, countDoubleShot = 0;
    int countBestSoldier = 0, countLevelUpFaster = 0;
    Weak<Soldier_challenge> soldier_Challenge;  // the defender the best-soldier card grew
    Weak<Text> txt_atkStat, txt_goldStat, txt_atkSpeedStat, txt_critStat, txt_doubleShootStat,
        txt_onehitStat, txt_spaceStoneStat, txt_levelUpFasterStat, txt_wallStat,
        txt_bestSoldierStat;
    Weak<GameObject> panel;  // scene: what shows while the popup is open
    bool isOpen = false;

    // The button of each card (the object names the scene gives them) and the advertisement
    // placement of the advertisement cards (empty for the free ones).
    static const char* ButtonName(int card);
    static const char* AdName(int card);
    static bool IsAdCard(int card) { return card >= kOneHit; }

    void OnDestroy() override;

    void ActiveSetup();
    void Open();
    void Close();
    void ShuffleArrayInt();
    void ChooseRandomUpdate();
    // A card's button: the free ones apply at once, the advertisement ones once the reward is
    // granted. Ignored for a card not on show or while the last pick is leaving.
    void Pick(int card);

    // Kills after level-up-faster: x × (1 − percent / 100), to the nearest integer, ties to even.
    static int Faster(int kills, float percent);

  private:
    void Apply(int card);
    void LeavePool(int card);
    void WriteStats();
    void UpgradeWall();
    void GiveDoubleShot();
    void UpgradeBestSoldier();
    bool CanGrowADefender() const;
    int OccupiedSpots() const;
    Routine ie_moveAnimButton();
    Routine ie_moveOff(int index);
    void Emit(int card);

    Coroutine moveIn_;
    bool leaving_ = false;
    std::array<Tween, kCards> slide_{}, fade_{};
};

}  // namespace legion
