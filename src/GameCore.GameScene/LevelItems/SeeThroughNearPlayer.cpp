/*
 * Fades a set of renderers by counting the main character's colliders inside a sensor. The first
 * one in starts the fade to `_alpha` and the last one out starts the fade back to 1; `_current`
 * carries the alpha reached from one fade to the next.
 */
#include "GameCore.GameScene/LevelItems/SeeThroughNearPlayer.h"

#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"
#include "Tweening/Tween.h"

namespace GameCore::GameScene {

CONTENT_TYPE(SeeThroughNearPlayer);

void SeeThroughNearPlayer::Describe(Fields& fields) {
    fields("_sensor", _sensor);
    fields("_renderers", _renderers);
    fields("_alpha", _alpha);
    fields("_duration", _duration);
}

void SeeThroughNearPlayer::OnEnable() {
    if (_sensor) {
        _sensor->onTriggerEnter.Add(this, &SeeThroughNearPlayer::OnSensorEnter);
        _sensor->onTriggerExit.Add(this, &SeeThroughNearPlayer::OnSensorExit);
    }
}

void SeeThroughNearPlayer::OnDisable() {
    if (_sensor) {
        _sensor->onTriggerEnter.Remove(this);
        _sensor->onTriggerExit.Remove(this);
    }
    // Whoever is inside now is not seen leaving; solid again, the renderers wait for the next one.
    _inside = 0;
    Tween::Kill(this);
    SetAlpha(1);
}

void SeeThroughNearPlayer::OnSensorEnter(const Collider* other) {
    if (!other->GetComponentInParent<MainCharacterView>()) {
        return;
    }
    ++_inside;
    if (_inside == 1) {
        FadeTo(_alpha, _duration);
    }
}

// An exit with nothing counted is ignored, so the count can't go negative after `OnDisable` has
// cleared it.
void SeeThroughNearPlayer::OnSensorExit(const Collider* other) {
    if (_inside == 0 || !other->GetComponentInParent<MainCharacterView>()) {
        return;
    }
    --_inside;
    if (_inside == 0) {
        FadeTo(1, _duration);
    }
}

// With `_alpha` 0.3 and `_duration` 0.25, turning back at 0.65 covers 0.35 of the 0.7 range, so it
// takes half the time, 0.125 seconds. The 0.01 floor avoids a division by zero when `_alpha` is 1.
void SeeThroughNearPlayer::FadeTo(float alpha, float seconds) {
    Tween::Kill(this);
    // From where a fade the other way has got to, at the same pace.
    const float share = std::abs(alpha - _current) / std::max(1 - _alpha, 0.01f);
    Tween::Value(_current, alpha, seconds * share, {this, [this](float value) { SetAlpha(value); }}).Id(this);
}

void SeeThroughNearPlayer::SetAlpha(float alpha) {
    _current = alpha;
    for (Renderer* renderer : _renderers) {
        if (renderer) {
            Color color = renderer->color();
            color.a = alpha;
            renderer->SetColor(color);
        }
    }
}

}
