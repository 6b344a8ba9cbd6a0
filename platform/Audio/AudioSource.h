#pragma once

#include "Audio/AudioClip.h"
#include "Scene/Component.h"

/// Plays clips, in real time and from no particular place, while it is active and enabled.
///
///     source->clip = coin;
///     source->Play();
///     source->PlayOneShot(click);
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts `clip` from its beginning, in place of an earlier `Play`.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    /// Plays over whatever else is sounding.
    void PlayOneShot(const AudioClip* oneShot);
    void Stop() { _voices.clear(); }
    /// How many clips are sounding or waiting to. It goes by the app's clock, so it is the same with no sound device.
    int voiceCount() const { return static_cast<int>(_voices.size()); }
    bool isPlaying() const { return !_voices.empty(); }

    Ref<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioMixer;

    struct Voice {
        Ref<const AudioClip> clip;
        bool isOneShot = false;
        float delay = 0;
        /// Seconds of the clip that have passed on the app's clock.
        float played = 0;
        /// The next sample for the device, which runs a little ahead.
        double cursor = 0;
    };

    void MixInto(std::span<float> samples);
    void Advance(float seconds);

    bool _playOnAwake = false;

    std::vector<Voice> _voices;
};
