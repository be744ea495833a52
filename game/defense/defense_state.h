// The state frame of the defense challenge's enemies and defenders, and the animation names
// they fire.
//
//     class Enemy_moveState : public IState<Enemy> {
//         void OnEnter(Enemy& e) override;      // once, when the owner switches to it
//         void OnExecute(Enemy& e) override;    // every frame while it is the owner's state
//     };
#pragma once

namespace legion {

template <class Owner>
class IState {
  public:
    virtual ~IState() = default;
    virtual void OnEnter(Owner& owner) = 0;
    virtual void OnExecute(Owner& owner) = 0;
    virtual void OnExit(Owner& owner) = 0;
};

// The animation triggers (and states) of the mode's units; the name of a value is its trigger.
enum class Anim { idle = 0, attack = 1, die = 2, run = 3, win = 4, getHit = 5 };
inline constexpr int kAnimCount = 6;

// "idle", "attack", "die", "run", "win", "getHit".
const char* AnimName(Anim anim);

enum class StateEnemy { idle = 0, run = 1, attack = 2, die = 3 };

}  // namespace legion
