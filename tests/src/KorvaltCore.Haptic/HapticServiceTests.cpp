/*
 * Checks that haptic presets reach the vibration motor while the service is switched on, with a
 * motor bound here that records strengths.
 */
#include "Injection/Context.h"
#include "KorvaltCore.Haptic/IHapticService.h"
#include "Services/Haptics.h"
#include "TestSupport/AppTest.h"

namespace KorvaltCore::Haptic {
namespace {

struct RecordingMotor : VibrationMotor {
    void Vibrate(float strength, float) override { strengths.push_back(strength); }

    std::vector<float> strengths;
};

using HapticServiceTest = AppTest;

TEST_F(HapticServiceTest, PresetsReachTheMotorOnlyWhileSwitchedOn) {
    // Provided before the container is resolved, so that the service plays into this motor from
    // its first pulse.
    const auto& motor = App::Provide<VibrationMotor, RecordingMotor>();
    WriteContent("ProjectContext", R"({"components": {"ProjectContext": {}, "HapticServiceProjectInstaller": {}}})");
    auto* haptics = ProjectContext::instance().container().Resolve<IHapticService>();

    haptics->SetEnabled(false);
    haptics->Selection();
    EXPECT_FALSE(haptics->playing());
    EXPECT_THAT(motor.strengths, testing::IsEmpty());

    haptics->SetEnabled(true);
    haptics->Failure();
    haptics->Success(); // cuts the other short after its first pulse
    EXPECT_TRUE(haptics->playing());
    ASSERT_TRUE(RunUntil([&] { return !haptics->playing(); }, 1s));
    // 0.5 is the pulse Failure got out; 0.3 and 1.0 are Success, played whole.
    EXPECT_THAT(motor.strengths, testing::ElementsAre(0.5f, 0.3f, 1.0f));
}

}
}
