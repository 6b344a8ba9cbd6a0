#pragma once

#include "Core/Object.h"

#include <span>

/// Where sound goes: one channel at `AudioClip::SampleRate`. A host with a sound device provides one to the app; with
/// none the game runs silent and nothing is mixed.
///
///     App::Provide<IAudioOutput, SdlAudioOutput>();
class IAudioOutput : public Interface {
public:
    /// How many samples it takes now to stay ahead of the listener.
    virtual int SamplesWanted() = 0;
    virtual void Write(std::span<const float> samples) = 0;
};
