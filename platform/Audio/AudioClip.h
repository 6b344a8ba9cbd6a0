#pragma once

#include "Core/Describable.h"
#include "Core/Math.h"

#include <span>
#include <vector>

/// A short sound, written as a list of tones that each swell quickly and die away. It is synthesised when first heard.
///
///     { "type": "AudioClip", "tones": [
///         { "frequency": 988, "seconds": 0.08 },
///         { "wave": "Triangle", "frequency": [1319, 1400], "start": 0.07, "seconds": 0.3, "volume": 0.4 } ] }
class AudioClip final : public Asset {
public:
    static constexpr int SampleRate = 44100;

    void Describe(Fields& fields) override;

    /// In seconds.
    float length() const;
    /// One channel, from -1 to 1.
    std::span<const float> samples() const;

private:
    enum class Wave { Sine, Triangle, Square, Noise };

    struct Tone {
        Wave wave = Wave::Sine;
        /// In hertz, at its start and its end.
        Vector2 frequency{440, 440};
        float start = 0;
        float seconds = 0.2f;
        float attack = 0.005f;
        float volume = 0.5f;

        void AddTo(std::span<float> samples) const;
        void Describe(Fields& fields);
    };

    std::vector<Tone> _tones;
    mutable std::vector<float> _samples;
};
