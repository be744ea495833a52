// Util: number display with K, M and B suffixes, and list shuffling.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace legion {

enum class TextColor { white = 0, yellow = 1, red = 2 };

class Util {
  public:
    // Amounts below 100000 (and negative ones) in full; above, cut to thousands, millions or
    // billions with the suffix in a colour tag: 123456 → "123 <color=yellow>K</color>".
    static std::string LargeNumberConvert(long long number, TextColor color = TextColor::white);

    // Fisher–Yates from the end with the game's random source.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(list, rng());
    }
    // The same with a fresh generator, seeded when a seed is given.
    template <class T>
    static void Shuffle(std::vector<T>& list, std::optional<unsigned> seed) {
        std::mt19937 g(seed ? *seed : std::random_device{}());
        Shuffle(list, g);
    }
    template <class T, class G>
    static void Shuffle(std::vector<T>& list, G& g) {
        for (std::size_t k = list.size(); k >= 2; --k) {
            std::uniform_int_distribution<std::size_t> pick(0, k - 1);
            std::size_t i = pick(g);
            using std::swap;
            swap(list[i], list[k - 1]);
        }
    }

    static std::mt19937& rng();
};

}  // namespace legion
