// KeyCode: the keys the game and its text fields read. The window backend maps its own key
// codes onto these; keys it does not know arrive as nothing at all (text still arrives as text).
#pragma once

#include <cstdint>

namespace legion {

enum class KeyCode : std::uint8_t {
    None,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Escape,
    Return,
    Backspace,
    Delete,
    Tab,
    Space,
    Home,
    End,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Count  // not a key: the number of codes
};

inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::Count);

// The letter key for 'a'..'z' or 'A'..'Z', the digit key for '0'..'9', else KeyCode::None.
constexpr KeyCode KeyCodeForCharacter(char c) {
    if (c >= 'a' && c <= 'z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
    if (c >= 'A' && c <= 'Z')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
    if (c >= '0' && c <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
    return KeyCode::None;
}

}  // namespace legion
