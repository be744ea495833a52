// Checks shared by the harnesses of the game's authored tables: a refused input must say why,
// naming the file it came from, as the message a player or an author would read.
//
//     auto table = ParseSpinData(text, "spin.json");
//     if (fuzz::Refused(table, "spin.json")) return 0;
//     ... properties of an accepted table ...
//
// A broken property stops the fuzzer with __builtin_trap, so the input is kept as a crash.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace legion::fuzz {

// The bytes libFuzzer hands over, as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Stops the run when `holds` is false: a property of the parser is broken.
inline void Require(bool holds) {
    if (!holds)
        __builtin_trap();
}

// True when `result` was refused; a refusal must carry a message that starts with `fileName`.
template <class Result>
bool Refused(const Result& result, std::string_view fileName) {
    if (result)
        return false;
    Require(result.error.size() > fileName.size() && result.error.starts_with(fileName));
    return true;
}

}  // namespace legion::fuzz
