#pragma once

#include "Audio/AudioSource.h"
#include "Injection/Injector.h"

namespace KorvaltCore::Tools {

/// A clip with its ranges of volume and pitch, played on an injected shared source or on one of its own.
class Sound final : public Asset, public Injectable {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

    AudioSource* source() const { return _source; }
    void SetSource(AudioSource* source);
    void SetVolume(float value) { SetVolume(value, value); }
    void SetVolume(float min, float max);
    void SetPitch(float value) { SetPitch(value, value); }
    void SetPitch(float min, float max);
    /// A fresh random value on every read.
    float volume() const;
    float pitch() const;

    void Play();
    /// At least once; the delays are in unscaled time.
    void Play(int amount, float delayBetween);
    /// At the source's volume and pitch, whatever the throttle and `globalOff` say.
    void PlayDelayed(float delay);

    Ref<AudioClip> clip;
    bool globalOff = false;
    float volumeMin = 1;
    float volumeMax = 1;
    float pitchMin = 1;
    float pitchMax = 1;
    float delayBetweenPlays = 0; // in game time; 0 for no throttle

private:
    float _lastTimePlayed = 0;
    Ref<AudioSource> _source;
    bool _ownSource = false;
};

}
