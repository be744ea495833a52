// DOTweenEx: a text that counts an integer from one value to another, for the currency counters.
//
//     DOTweenEx::DOTextInt(txt_Gold, 120, 370, 0.8f, [](int v) {
//         return Util::LargeNumberConvert(v, TextColor::yellow);
//     }).SetEase(Ease::Linear).OnComplete([this] { isCounting = false; });
#pragma once

#include <functional>
#include <string>

#include "engine/tween/tween.h"

namespace legion {

class Text;

class DOTweenEx {
  public:
    // Turns a counted value into the text shown; empty means the plain decimal text.
    using Convertor = std::function<std::string(int)>;

    // A tween of `duration` seconds (the tween system's default easing) from `initialValue` to
    // `finalValue`, rounded to whole numbers, writing `convertor(value)` into `text` at every
    // step and `convertor(finalValue)` at the end. The tween watches the text: it stops
    // silently when the text is destroyed. A null `text` gives an inert handle.
    static Tween DOTextInt(Text* text, int initialValue, int finalValue, float duration,
                           Convertor convertor = {});
};

}  // namespace legion
