/*
 * Renders a clip's tones into one sample buffer. `samples` does so on first use, sizing `_samples`
 * by the latest tone end, so no tone writes past it; overlapping tones add up. `Describe` requires
 * `seconds` and `attack` above 0, because `AddTo` divides by both.
 */
#include "Audio/AudioClip.h"

#include "Core/Fields.h"
#include "Core/Random.h"

CONTENT_TYPE(AudioClip);

namespace {

constexpr float MaxLength = 60;

std::size_t SampleAt(float seconds) {
    return static_cast<std::size_t>(seconds * AudioClip::SampleRate);
}

}

void AudioClip::Tone::Describe(Fields& fields) {
    fields("wave", wave);
    fields("frequency", frequency);
    fields("start", start);
    fields("seconds", seconds);
    fields("attack", attack);
    fields("volume", volume);
    fields.Require(start >= 0 && seconds > 0 && attack > 0 && start + seconds <= MaxLength,
                   "a tone needs seconds and attack above 0, and must lie within the first minute");
}

// `phase` counts in cycles and is summed sample by sample, so a gliding frequency makes no jump in
// the wave.
void AudioClip::Tone::AddTo(std::span<float> samples) const {
    RandomGenerator random;
    float noise = 0;
    float phase = 0;
    const std::size_t first = SampleAt(start);
    for (std::size_t i = first; i < SampleAt(start + seconds); ++i) {
        const float time = static_cast<float>(i - first) / SampleRate;
        const float left = 1 - time / seconds;
        // `left` falls from 1 to 0, which takes the frequency from x to y.
        phase += Math::Lerp(frequency.y, frequency.x, left) / SampleRate;
        if (phase >= 1) {
            phase -= std::floor(phase);
            // Noise holds one random value per cycle, so the frequency sets how coarse it is.
            noise = random.Range(-1.0f, 1.0f);
        }
        const float value = wave == Wave::Sine       ? std::sin(2 * Math::Pi * phase)
                            : wave == Wave::Triangle ? 4 * std::abs(phase - 0.5f) - 1
                            : wave == Wave::Square   ? std::copysign(1.0f, 0.5f - phase)
                                                     : noise;
        // After the attack the level follows the square of the time left: halfway through, a
        // quarter of `volume`.
        samples[i] += value * volume * Math::Clamp01(time / attack) * left * left;
    }
}

void AudioClip::Describe(Fields& fields) {
    fields("tones", _tones);
}

float AudioClip::length() const {
    float end = 0;
    for (const Tone& tone : _tones) {
        end = std::max(end, tone.start + tone.seconds);
    }
    return end;
}

std::span<const float> AudioClip::samples() const {
    if (_samples.empty()) {
        _samples.resize(SampleAt(length()));
        for (const Tone& tone : _tones) {
            tone.AddTo(_samples);
        }
    }
    return _samples;
}
