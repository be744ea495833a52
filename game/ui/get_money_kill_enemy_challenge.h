// The defense challenge's gold credit for a killed enemy (Gold::GetMoneyKillEnemy_Challenge):
// 2 s of game time after the kill the gold goes into the save record and the counter shows it
// in green, then blinks — up to 1.1 and back eight times — and after a short rest turns back to
// its normal size and white. A credit that lands while a blink runs joins that blink.
#pragma once

namespace legion::KillCredit {

inline constexpr float kDelay = 2.0f;  // seconds of game time from kill to credit
inline constexpr float kBlinkScale = 1.1f;
inline constexpr float kBlinkHalfSeconds = 0.0625f;  // each way
inline constexpr int kBlinkCount = 8;
inline constexpr float kRestSeconds = 0.5f;  // after the last blink, before the reset

}  // namespace legion::KillCredit
