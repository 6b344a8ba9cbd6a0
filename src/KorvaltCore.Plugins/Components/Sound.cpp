/*
 * Plays a clip with volume and pitch drawn anew for each play. The immediate play passes a
 * throttle, writes its settings to the source and then starts it, as a one-shot if the source is
 * shared. The repeated play only schedules immediate ones, while the delayed play goes straight to
 * the source.
 */
#include "KorvaltCore.Plugins/Components/Sound.h"

#include "Core/Fields.h"
#include "Core/Log.h"
#include "Core/Random.h"
#include "Core/Time.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::Tools {

CONTENT_TYPE(Sound);

void Sound::Describe(Fields& fields) {
    fields("clip", clip);
    fields("globalOff", globalOff);
    fields("volumeMin", volumeMin);
    fields("volumeMax", volumeMax);
    fields("pitchMin", pitchMin);
    fields("pitchMax", pitchMax);
    fields("delayBetweenPlays", delayBetweenPlays);
}

void Sound::Inject(Injector& inject) {
    // A source set before injection is kept.
    if (!_ownSource) {
        inject(_source);
    }
}

void Sound::SetSource(AudioSource* source) {
    _source = source;
    _ownSource = true;
}

void Sound::SetVolume(float min, float max) {
    volumeMin = min;
    volumeMax = max;
}

void Sound::SetPitch(float min, float max) {
    pitchMin = min;
    pitchMax = max;
}

float Sound::volume() const {
    return Random::Range(volumeMin, volumeMax);
}

float Sound::pitch() const {
    return Random::Range(pitchMin, pitchMax);
}

void Sound::Play() {
    if (delayBetweenPlays > 0) {
        if (Time::time() - _lastTimePlayed < delayBetweenPlays) {
            return;
        }
        // Stamped before the globalOff check below, so a muted play also starts the throttle's
        // wait.
        _lastTimePlayed = Time::time();
    }
    _source->clip = clip;
    _source->volume = volume();
    _source->pitch = pitch();
    if (globalOff) {
        Log::Info("Warning! You are trying to play sound with globalOff.");
    } else if (_ownSource) {
        _source->Play();
    } else {
        _source->PlayOneShot(clip);
    }
}

void Sound::Play(int amount, float delayBetween) {
    // An amount of 3 with 0.2 between schedules plays at 0, 0.2 and 0.4 s. Each goes through Play,
    // so the throttle can drop those that come too soon.
    for (int i = 0; !globalOff && i < std::max(amount, 1); ++i) {
        Tween::DelayedCall(static_cast<float>(i) * delayBetween, {this, [this] { Play(); }});
    }
}

void Sound::PlayDelayed(float delay) {
    _source->clip = clip;
    _source->PlayDelayed(delay);
}

}
