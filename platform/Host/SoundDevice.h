#pragma once

#include "Audio/AudioOutput.h"

/// The system's sound output. It is opened for the first sound; where there is none, it takes no samples.
class SoundDevice final : public IAudioOutput {
public:
    SoundDevice() = default;
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice() override;

    int SamplesWanted() override;
    void Write(std::span<const float> samples) override;

private:
    void Open();

    bool _wasTried = false;
    std::uint32_t _device = 0;
};
