/*
 * Fills a text widget from the current TextSource, by id. Enabling, SetArgs, Localize and Refresh
 * all end in SetLocalizeText, which reads the stored id, arguments and title flag afresh, so a
 * language change needs only another call.
 */
#include "game/localization/localize_object.h"

#include "game/localization/text_format.h"
#include "game/localization/text_source.h"

namespace legion {

void LocalizeObject::OnEnable() {
    GetTextComponent();
    SetLocalizeText();
}

Text* LocalizeObject::GetTextComponent() {
    if (Text* t = textToLocalize.Get())
        return t;
    Text* own = GetComponent<Text>();
    textToLocalize = own;
    return own;
}

void LocalizeObject::SetLocalizeText() {
    TextSource* source = TextSource::Current();
    Text* widget = GetTextComponent();
    // Leaves the widget untouched when anything is missing; testing the id first also keeps a
    // negative one from reaching the source's lookup.
    if (!source || !widget || textId < 0)
        return;
    const TextData& data = source->GetTextData(textId);
    widget->text = args.empty() ? data.textValue : FormatText(data.textValue, args);
    const LanguageFont& font = source->GetTextFont(isTitle);
    widget->font = font.name;
    if (font.bold)
        widget->bold = true;
}

void LocalizeObject::SetArgs(std::vector<std::string> newArgs) {
    args = std::move(newArgs);
    SetLocalizeText();
}

LocalizeObject* LocalizeObject::Localize(Text* widget, int textId, std::vector<std::string> args,
                                         bool isTitle) {
    if (!widget)
        return nullptr;
    // Reusing the component means that a repeated call replaces the id and arguments instead of
    // stacking a second component on the object.
    LocalizeObject* lo = widget->GetComponent<LocalizeObject>();
    if (!lo)
        lo = widget->gameObject().AddComponent<LocalizeObject>();
    lo->textToLocalize = widget;
    lo->textId = textId;
    lo->isTitle = isTitle;
    lo->args = std::move(args);
    lo->SetLocalizeText();
    return lo;
}

// Walks the tree with its own stack, taking the last child first, so the result does not follow
// sibling order.
std::vector<Weak<LocalizeObject>> LocalizeObject::CollectUnder(Transform& root) {
    std::vector<Weak<LocalizeObject>> found;
    std::vector<Transform*> open{&root};
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        if (auto* localized = t->gameObject().GetComponent<LocalizeObject>())
            found.emplace_back(localized);
        for (Transform* child : t->children())
            open.push_back(child);
    }
    return found;
}

// Entries are weak, so a list collected earlier may outlive its widgets; destroyed ones are
// skipped.
void LocalizeObject::Refresh(const std::vector<Weak<LocalizeObject>>& entries) {
    for (const Weak<LocalizeObject>& entry : entries)
        if (LocalizeObject* localized = entry.Get())
            localized->SetLocalizeText();
}

}  // namespace legion
