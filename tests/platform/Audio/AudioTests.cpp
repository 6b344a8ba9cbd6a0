/*
 * Checks how sources start, overlap and end their voices, what samples they produce, and how the
 * real sound device behaves with and without a driver. Tape stands in for the device where the
 * samples themselves are measured.
 */
#include "Audio/AudioOutput.h"
#include "Audio/AudioSource.h"
#include "Host/SoundDevice.h"
#include "TestSupport/AppTest.h"

namespace {

struct Tape final : IAudioOutput {
    // Asks for a sixtieth of a second at a time, which is one frame's worth.
    int SamplesWanted() override { return AudioClip::SampleRate / 60; }
    void Write(std::span<const float> more) override { samples.insert(samples.end(), more.begin(), more.end()); }

    std::vector<float> samples;
};

class AudioTest : public AppTest {
protected:
    AudioSource* Beeper() {
        return Spawn(
                   R"({"components": {"AudioSource": {"clip": {"tones": [{"frequency": 400, "seconds": 0.5, "volume": 1}]}}}})")
            ->GetComponent<AudioSource>();
    }
};

TEST_F(AudioTest, PlayRestartsOneShotsOverlapAndAllEndWithNoDevice) {
    AudioSource* source = Beeper();
    source->Play();
    source->PlayOneShot(source->clip);
    source->PlayDelayed(0.5f);
    // The delayed play replaces the voice of Play, while the one-shot keeps its own. The one-shot
    // ends at 0.5 s and the delayed voice sounds from 0.5 s to 1 s, hence one voice at 0.7 s and
    // none at 1.1 s.
    EXPECT_EQ(source->voiceCount(), 2);
    RunFor(0.7s);
    EXPECT_EQ(source->voiceCount(), 1);
    RunFor(0.4s);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, VolumeAndPitchShapeWhatReachesTheDevice) {
    const Tape& tape = App::Provide<IAudioOutput, Tape>();
    AudioSource* source = Beeper();
    source->volume = 0.5f;
    source->pitch = 2;
    source->Play();
    RunFor(1s);

    int waves = 0;
    for (std::size_t i = 1; i < tape.samples.size(); ++i) {
        // Counts upward zero crossings, one a wave. Pitch 2 plays the 400 × 0.5 = 200 waves in
        // 0.25 s, so the count stays and the length halves.
        waves += tape.samples[i - 1] < 0 && tape.samples[i] >= 0;
    }
    EXPECT_NEAR(waves, 200, 1);
    EXPECT_NEAR(tape.samples.size(), AudioClip::SampleRate / 4.0, 800);
    EXPECT_NEAR(std::ranges::max(tape.samples), 0.49f, 0.02f);
}

TEST_F(AudioTest, TheSoundDeviceIsKeptFedAndItsAbsenceIsNoError) {
    for (const auto& [driver, exists] : {std::pair("dummy", true), std::pair("missing", false)}) {
        // SDL reads the variable when its audio starts, so it must be set before the device is
        // made.
        setenv("SDL_AUDIODRIVER", driver, 1);
        SoundDevice device;
        EXPECT_EQ(device.SamplesWanted() > 0, exists);
        if (exists) {
            // Ten seconds of samples are more than the device wants queued, so it asks for none.
            device.Write(std::vector<float>(AudioClip::SampleRate * 10));
            EXPECT_EQ(device.SamplesWanted(), 0);
        }
    }
    unsetenv("SDL_AUDIODRIVER");
}

}
