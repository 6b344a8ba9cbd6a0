/*
 * Queues mono float samples on an SDL audio device. The caller asks SamplesWanted how many are
 * missing and passes them to Write; the first such question opens the device, and a failure is not
 * tried again.
 */
#include "Host/SoundDevice.h"

#include "Audio/AudioClip.h"
#include "Core/Log.h"

#include <SDL.h>

namespace {

/// Enough to bridge a slow frame.
constexpr int SamplesAhead = AudioClip::SampleRate / 15;
constexpr int SamplesPerBuffer = 512;

}

SoundDevice::~SoundDevice() {
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);
    }
    // The subsystem may never have been started, or may have started without a device opening.
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

int SoundDevice::SamplesWanted() {
    if (!std::exchange(_wasTried, true)) {
        Open();
    }
    // The queue is measured in bytes: 4000 of them are 1000 samples, so SamplesAhead less 1000 are
    // wanted.
    return _device == 0 ? 0
                        : std::max(0, SamplesAhead - static_cast<int>(SDL_GetQueuedAudioSize(_device) / sizeof(float)));
}

void SoundDevice::Write(std::span<const float> samples) {
    if (!samples.empty()) {
        SDL_QueueAudio(_device, samples.data(), static_cast<Uint32>(samples.size_bytes()));
    }
}

void SoundDevice::Open() {
    const SDL_AudioSpec wanted{
        .freq = AudioClip::SampleRate, .format = AUDIO_F32SYS, .channels = 1, .samples = SamplesPerBuffer};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    }
    if (_device == 0) {
        Log::Info("No sound device: {}", SDL_GetError());
        return;
    }
    // SDL opens devices paused.
    SDL_PauseAudioDevice(_device, 0);
}
