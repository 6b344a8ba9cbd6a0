/*
 * Finds an emoji's icon by its id; the first match in the list wins, and an unknown id gives null,
 * which callers must expect.
 */
#include "KorvaltCore.Game/Settings/EmojiIconsSettings.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(EmojiIconsSettings);

void EmojiIconsSettings::Emoji::Describe(Fields& fields) {
    fields("id", id);
    fields("icon", icon);
}

void EmojiIconsSettings::Describe(Fields& fields) {
    fields("_emojis", _emojis);
}

Sprite* EmojiIconsSettings::Get(std::string_view id) const {
    const auto found = std::ranges::find(_emojis, id, &Emoji::id);
    return found == _emojis.end() ? nullptr : found->icon.get();
}

}
