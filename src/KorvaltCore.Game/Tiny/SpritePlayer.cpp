/*
 * Advances a clock by the rate and shows the sprite numbered by its whole part, starting over past
 * the last.
 */
#include "KorvaltCore.Game/Tiny/SpritePlayer.h"

#include "Core/Fields.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(SpritePlayer);

void SpritePlayer::Describe(Fields& fields) {
    TinyBehaviourUpdate::Describe(fields);
    fields("_sprites", _sprites);
    fields("_rate", _rate);
}

void SpritePlayer::Awake() {
    _renderer = GetComponent<SpriteRenderer>();
}

void SpritePlayer::UpdateSelf(float dt) {
    if (_sprites.empty()) {
        return;
    }
    // _time counts frames, not seconds: at a rate of 10, a dt of 0.25 takes it from 0 to 2.5, and
    // sprite 2 shows.
    _time += _rate * dt;
    _frame = std::max(_frame, Math::FloorToInt(_time));
    if (_frame >= std::ssize(_sprites)) {
        _time = 0;
        _frame = 0;
    }
    _renderer->sprite = _sprites[_frame];
}

}
