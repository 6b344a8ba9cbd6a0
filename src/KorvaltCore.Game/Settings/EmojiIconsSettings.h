#pragma once

#include "KorvaltCore.Game/Settings/Settings.h"
#include "Rendering/Sprite.h"

namespace KorvaltCore::Game {

/// The pictures of the emoji, by id.
class EmojiIconsSettings final : public Settings<EmojiIconsSettings> {
public:
    struct Emoji {
        std::string id;
        Ref<Sprite> icon;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;

    /// The first with that id, or null.
    Sprite* Get(std::string_view id) const;

private:
    std::vector<Emoji> _emojis;
};

}
