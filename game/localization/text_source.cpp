/*
 * Holds one plain pointer to the current source and never deletes it.
 */
#include "game/localization/text_source.h"

namespace legion {

namespace {
TextSource* gSource = nullptr;
}

TextSource* TextSource::Current() {
    return gSource;
}

void TextSource::SetCurrent(TextSource* source) {
    gSource = source;
}

}  // namespace legion
