/*
 * Checks how a Sound throttles, repeats and mutes its plays on a shared AudioSource, and how a
 * volume tween eases. The source has to be bound before the sound is injected.
 */
#include "Injection/Container.h"
#include "KorvaltCore.Plugins/Animations/TweenExtensions.h"
#include "KorvaltCore.Plugins/Components/Sound.h"
#include "TestSupport/AppTest.h"

namespace KorvaltCore::Tools {
namespace {

using SoundTest = AppTest;

TEST_F(SoundTest, PlaysAreThrottledRepeatedAndMuted) {
    // The nine-second tone outlasts the plays below, so the voices started earlier are still
    // counted.
    WriteContent("Chime", R"({"type": "Sound", "delayBetweenPlays": 0.5, "clip": {"tones": [{"seconds": 9}]}})");
    auto* sound = Resources::Load<Sound>("Chime");
    auto* shared = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    Container::Static().BindInstance(shared);
    Container::Static().Inject(*sound);
    RunFor(1s);

    sound->Play();
    sound->Play();
    EXPECT_EQ(shared->voiceCount(), 1);

    sound->delayBetweenPlays = 0;
    sound->Play(0, 0.1f);
    sound->Play(2, 0.1f);
    RunFor(0.2s);
    EXPECT_EQ(shared->voiceCount(), 4);

    sound->globalOff = true;
    sound->Play();
    EXPECT_EQ(shared->voiceCount(), 4);
    EXPECT_EQ(CountLogged("globalOff"), 1);

    TweenExtensions::TweenVolume(shared, 0, 1);
    Step(30);
    // Halfway through, the volume is (1 - 0.5)^2 = 0.25, an ease-out curve; a linear fade would be
    // at 0.5.
    EXPECT_NEAR(shared->volume, 0.25f, 1e-3f);
}

}
}
