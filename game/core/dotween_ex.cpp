#include "game/core/dotween_ex.h"

#include "engine/tween/tween_manager.h"
#include "engine/ui/graphic.h"

namespace legion {

Tween DOTweenEx::DOTextInt(Text* text, int initialValue, int finalValue, float duration,
                           Convertor convertor) {
    if (!text)
        return {};
    TweenManager& tweens = TweenManager::Current();
    if (!convertor)
        return tweens.FromTo<int>(text, initialValue, finalValue, duration,
                                  [text](int v) { text->text = std::to_string(v); });
    // The text pointer and the convertor fit the tween's closure storage, so this allocates
    // nothing beyond what the convertor itself does.
    return tweens.FromTo<int>(
        text, initialValue, finalValue, duration,
        [text, convertor = std::move(convertor)](int v) { text->text = convertor(v); });
}

}  // namespace legion
