// The square spiral the crowd grows in: grid cells (a, b) walked from (0, 0) in legs of length
// 1, 1, 2, 2, 3, 3, ..., turning +b, +a, -b, -a after each leg; for leg length i from 1 to
// `limit` two legs are walked, three at i >= limit. Header-only so that the level checker's run
// simulation places soldiers exactly as the game does.
//
//     WalkSquareSpiral(12, [&](int a, int b) { return TrySpawnAt(a, b); });   // true stops
#pragma once

namespace legion {

template <class Visit>
void WalkSquareSpiral(int limit, Visit&& visit) {
    static constexpr int kDirA[4] = {0, 1, 0, -1};
    static constexpr int kDirB[4] = {1, 0, -1, 0};
    int a = 0, b = 0, dir = 0;
    for (int i = 1; i <= limit; ++i) {
        int legs = i >= limit ? 3 : 2;
        for (int leg = 0; leg < legs; ++leg) {
            for (int step = 0; step < i; ++step) {
                if (visit(a, b))
                    return;
                a += kDirA[dir];
                b += kDirB[dir];
            }
            dir = (dir + 1) % 4;
        }
    }
}

}  // namespace legion
