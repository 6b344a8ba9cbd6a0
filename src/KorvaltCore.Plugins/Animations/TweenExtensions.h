/*
 * Wraps the generic property tween so that callers can fade an audio source's volume.
 */
#pragma once

#include "Audio/AudioSource.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::Tools::TweenExtensions {

inline Tween TweenVolume(AudioSource* audioSource, float endValue, float duration) {
    return Tween::To(audioSource, &AudioSource::volume, endValue, duration);
}

}
