// SdkRandom: the stand-ins' own small random source, so that a run with the same seed makes the
// same ad fills, failures and early closes on every machine and standard library.
//
//     SdkRandom rng(config.seed, SdkRandom::kMediationStream);
//     bool filled = rng.Chance(settings.fillRate);
//
// SplitMix64: tiny, fast and fully specified. Each stand-in draws from its own stream (the seed
// mixed with a stream number), so adding a draw in one SDK never shifts another SDK's outcomes.
#pragma once

#include <cstdint>

namespace legion {

class SdkRandom {
  public:
    static constexpr std::uint64_t kMediationStream = 1;
    static constexpr std::uint64_t kAdNetworkStream = 2;
    static constexpr std::uint64_t kAttributionStream = 3;

    SdkRandom(std::uint64_t seed, std::uint64_t stream)
        : state_(seed ^ (stream * 0xD1B54A32D192ED03ull)) {}

    std::uint64_t NextU64() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1), 53 bits.
    double NextDouble() { return static_cast<double>(NextU64() >> 11) * 0x1.0p-53; }

    // True with probability `p` (clamped to [0, 1]). Always draws exactly once, so the stream
    // position never depends on the configured rates.
    bool Chance(double p) { return NextDouble() < p; }

  private:
    std::uint64_t state_;
};

}  // namespace legion
