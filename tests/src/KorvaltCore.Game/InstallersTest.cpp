#include "KorvaltCore.Game/Controllers/InitializeInOrderController.h"
#include "KorvaltCore.Game/Controllers/Joystick/JoystickController.h"
#include "KorvaltCore.Game/Controllers/Joystick/JoystickEnablePermissionController.h"
#include "KorvaltCore.Game/Controllers/OverlayScreenController.h"
#include "KorvaltCore.Game/Controllers/PopUpsController.h"
#include "KorvaltCore.Game/Controllers/RoutineRunner.h"
#include "KorvaltCore.Game/Controllers/UpgradesAvailabilityWatchController.h"
#include "KorvaltCore.Game/Controllers/UserSettingsController.h"
#include "KorvaltCore.Game/Controllers/VCamControllers/MainVCamDistanceController.h"
#include "KorvaltCore.Game/Controllers/VCamControllers/VCamMainShakeController.h"
#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.Game/LevelSystem/SceneLoader.h"
#include "KorvaltCore.Game/RuntimeProperties/RuntimeProperty.h"
#include "KorvaltCore.Game/Views/UI/Containers.h"
#include "KorvaltCore.Plugins/EventCatchers/CastEventCatcher.h"
#include "KorvaltCore.Plugins/EventCatchers/SwipeEventCatcher.h"
#include "LevelSupport/LevelTest.h"

namespace KorvaltCore::Game {
namespace {

using testing::ElementsAreArray;

class InstallersTest : public LevelTest {
protected:
    template <class T>
    bool Has() const {
        return container().TryResolve<T>() != nullptr;
    }

    /// Bound to its base, under which every user asks for it.
    CastEventCatcher* picker() const { return container().TryResolve<CastEventCatcher>(); }

    /// The optional services that are there, by name.
    std::vector<std::string> OptionalServices() const {
        const std::pair<const char*, bool> probes[]{
            {"money", Has<PlayerSoftCurrencyCollectModel>()},
            {"money save", Has<SoftCurrencyAmountSaveProperty>()},
            {"upgrades", Has<UpgradesController>()},
            {"upgrade watch", Has<UpgradesAvailabilityWatchController>()},
            {"joystick permission", Has<JoystickEnablePermissionController>()},
            {"joystick", Has<JoystickController>()},
            {"pop-ups", Has<PopUpsController>()},
            {"user settings", Has<UserSettingsController>()},
            {"swipes", Has<SwipeEventCatcher>()},
            {"ray picks", dynamic_cast<RayCastEventCatcher*>(picker()) != nullptr},
            {"sphere picks", dynamic_cast<SphereCastEventCatcher*>(picker()) != nullptr},
        };
        std::vector<std::string> present;
        for (const auto& [name, isThere] : probes) {
            if (isThere) {
                present.emplace_back(name);
            }
        }
        return present;
    }

    bool HasEveryUnconditionalService() const {
        return Has<SceneLoader>() && Has<RoutineRunner>() && Has<InitializeInOrderController>() && Has<MainCanvas>() &&
               Has<VirtualCameraController>() && Has<MainVCamDistanceController>() && Has<OverlayScreenController>() &&
               Has<VCamMainShakeController>() && Has<UIWindowFactory>() && Has<IsTutorialActiveRuntimeProperty>();
    }
};

TEST_F(InstallersTest, TheFlagsDecideWhichOptionalServicesThereAre) {
    using Settings = GameCoreSettings;
    const auto nothingOptional = [](Settings& settings) {
        settings.softCurrency.enableSoftCurrency.SetRuntimeValue(false);
        settings.upgrades.enable.SetRuntimeValue(false);
        settings.controls.enableJoystick = false;
        settings.popUps.enable = false;
        settings.userSettings.availableHaptic.SetRuntimeValue(false);
    };
    const struct {
        const char* name;
        std::function<void(Settings&)> configure;
        std::vector<std::string> present;
    } cases[]{
        {"nothing optional", [](Settings&) {}, {}},
        {"money, which flies as pop-ups, and upgrades",
         [](Settings& settings) {
             settings.softCurrency.enableSoftCurrency.SetRuntimeValue(true);
             settings.upgrades.enable.SetRuntimeValue(true);
             settings.popUps.enable = true;
         },
         {"money", "money save", "upgrades", "upgrade watch", "pop-ups"}},
        {"joystick in a character",
         [](Settings& settings) { settings.controls.enableJoystick = true; },
         {"joystick permission"}},
        {"joystick in the scene",
         [](Settings& settings) {
             settings.controls.enableJoystick = settings.controls.bindJoystickInSceneContext = true;
         },
         {"joystick permission", "joystick"}},
        {"pop-ups and a haptic switch",
         [](Settings& settings) {
             settings.popUps.enable = true;
             settings.userSettings.availableHaptic.SetRuntimeValue(true);
         },
         {"pop-ups", "user settings"}},
        {"swipes and ray picks",
         [](Settings& settings) { settings.eventCatcher.enableSwipe = settings.eventCatcher.enableCast = true; },
         {"swipes", "ray picks"}},
        {"sphere picks",
         [](Settings& settings) {
             settings.eventCatcher.enableCast = true;
             settings.eventCatcher.type = Settings::EventCatcher::CastType::Sphere;
             settings.eventCatcher.radius = 0.3f;
         },
         {"sphere picks"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        configure = [&](Settings& settings) {
            nothingOptional(settings);
            row.configure(settings);
        };
        Reboot();
        EXPECT_THAT(OptionalServices(), ElementsAreArray(row.present));
        EXPECT_TRUE(HasEveryUnconditionalService());
    }
    EXPECT_EQ(dynamic_cast<SphereCastEventCatcher&>(*picker()).radius, 0.3f);
}

}
}
