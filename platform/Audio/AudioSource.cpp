/*
 * Keeps a list of voices per source and mixes them once a frame in the Draw phase. Enabled sources
 * register with the mixer, which sums their voices into one buffer, clamps it and writes it, then
 * advances each source by real time. A voice has two positions: `cursor` follows the samples
 * handed to the device, `played` follows the app's clock and decides when the voice ends.
 */
#include "Audio/AudioSource.h"

#include "Audio/AudioOutput.h"
#include "Core/App.h"
#include "Core/Fields.h"
#include "Core/Time.h"

CONTENT_TYPE(AudioSource);

namespace {

// A pitch of 0 or below plays at this rate, so a voice still moves forward and comes to its end.
constexpr float MinPitch = 0.01f;

}

/// Adds up the enabled sources once a frame, and hands the sum to the output.
class AudioMixer final : public Object {
public:
    AudioMixer() { App::Current().On(FramePhase::Draw).Add(this, &AudioMixer::Mix); }

    std::vector<AudioSource*> sources;

private:
    void Mix() {
        auto* output = App::Find<IAudioOutput>();
        if (output && std::ranges::any_of(sources, &AudioSource::isPlaying)) {
            _sum.assign(output->SamplesWanted(), 0);
            for (AudioSource* source : sources) {
                source->MixInto(_sum);
            }
            for (float& sample : _sum) {
                sample = Math::Clamp(sample, -1, 1);
            }
            output->Write(_sum);
        }
        // This runs with no output too, so voices end on time in a silent game.
        for (AudioSource* source : sources) {
            source->Advance(Time::unscaledDeltaTime());
        }
    }

    std::vector<float> _sum;
};

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("volume", volume);
    fields("pitch", pitch);
    fields("loop", loop);
    fields("playOnAwake", _playOnAwake);
}

void AudioSource::PlayDelayed(float seconds) {
    // One-shots play on. The earlier `Play` ends even if there is no clip to start now.
    std::erase_if(_voices, [](const Voice& voice) { return !voice.isOneShot; });
    if (clip && isActiveAndEnabled()) {
        _voices.push_back({.clip = clip, .delay = seconds});
    }
}

void AudioSource::PlayOneShot(const AudioClip* oneShot) {
    if (oneShot && isActiveAndEnabled()) {
        _voices.push_back({.clip = oneShot, .isOneShot = true});
    }
}

void AudioSource::OnEnable() {
    App::Get<AudioMixer>().sources.push_back(this);
    if (_playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
    std::erase(App::Get<AudioMixer>().sources, this);
}

void AudioSource::MixInto(std::span<float> samples) {
    for (Voice& voice : _voices) {
        const std::span<const float> sound = voice.clip->samples();
        // A waiting voice keeps its cursor at 0, so it later starts from the clip's beginning.
        if (voice.delay > 0 || sound.empty()) {
            continue;
        }
        for (float& sample : samples) {
            const auto index = static_cast<std::size_t>(voice.cursor);
            if (index >= sound.size() && (voice.isOneShot || !loop)) {
                break;
            }
            const auto between = static_cast<float>(voice.cursor - static_cast<double>(index));
            // A cursor of 10.25 gives three quarters of sample 10 and one quarter of sample 11.
            // The cursor is never wrapped; the remainder finds the place within a loop.
            sample += Math::Lerp(sound[index % sound.size()], sound[(index + 1) % sound.size()], between) * volume;
            voice.cursor += std::max(pitch, MinPitch);
        }
    }
}

void AudioSource::Advance(float seconds) {
    for (Voice& voice : _voices) {
        if (voice.delay > 0) {
            voice.delay -= seconds;
        } else {
            // At pitch 2, half a second uses up one second of the clip.
            voice.played += seconds * std::max(pitch, MinPitch);
        }
    }
    std::erase_if(_voices, [this](const Voice& voice) {
        return (voice.isOneShot || !loop) && voice.played >= voice.clip->length();
    });
}
