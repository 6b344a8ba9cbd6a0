/*
 * Checks what the scene installation binds for given settings and in which order it calls its
 * hooks. The first test reboots the scene once for each row of settings, then asks the container
 * which optional services resolve and whether the unconditional ones are still there. The second
 * boots a scene, switches the features on and runs a second installation in a child container
 * through a subclass that notes its hooks. Both work on GameCoreSettings, through configure before
 * a reboot in the one and directly after Boot in the other.
 */
#include "Content/Resources.h"
#include "KorvaltCore.Game/Controllers/FlyingBunchIconsAnimationController.h"
#include "KorvaltCore.Game/Controllers/InitializeInOrderController.h"
#include "KorvaltCore.Game/Controllers/InternetConnectionCheck.h"
#include "KorvaltCore.Game/Controllers/Joystick/JoystickController.h"
#include "KorvaltCore.Game/Controllers/Joystick/JoystickEnablePermissionController.h"
#include "KorvaltCore.Game/Controllers/OverlayScreenController.h"
#include "KorvaltCore.Game/Controllers/PopUpsController.h"
#include "KorvaltCore.Game/Controllers/RoutineRunner.h"
#include "KorvaltCore.Game/Controllers/UpgradesAvailabilityWatchController.h"
#include "KorvaltCore.Game/Controllers/UpgradesWindowController.h"
#include "KorvaltCore.Game/Controllers/UserSettingsController.h"
#include "KorvaltCore.Game/Controllers/VCamControllers/MainVCamDistanceController.h"
#include "KorvaltCore.Game/Controllers/VCamControllers/VCamMainShakeController.h"
#include "KorvaltCore.Game/Factories/SoftCurrencyFactory.h"
#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.Game/Installers/KorvaltCoreSceneInstaller.h"
#include "KorvaltCore.Game/LevelSystem/SceneLoader.h"
#include "KorvaltCore.Game/Presenters/FlyingBunchIconsAnimationPresenter.h"
#include "KorvaltCore.Game/PushNotifications/PushNotifications.h"
#include "KorvaltCore.Game/RuntimeProperties/RuntimeProperty.h"
#include "KorvaltCore.Game/Views/UI/Containers.h"
#include "KorvaltCore.Plugins/EventCatchers/CastEventCatcher.h"
#include "KorvaltCore.Plugins/EventCatchers/SwipeEventCatcher.h"
#include "LevelSupport/LevelTest.h"
#include "Rendering/Camera.h"

namespace KorvaltCore::Game {
namespace {

using testing::ElementsAreArray;

/// The framework's scene installation, noting each of its hooks as it is called.
class HookNotingInstaller final : public KorvaltCoreSceneInstaller {
public:
    /// Installs into a container of its own under the scene's, with the scene's camera, rig, windows and hub.
    void InstallUnder(Container& scene) {
        // The bindings go into a child container, so the scene's own stay as they were while the
        // child can still look things up in its parent. The installer owns the child through
        // _target, and container merely refers to it. All the references below must be set before
        // InstallBindings, which runs the hooks.
        _target = std::make_unique<Container>("Noting", &scene);
        container = Ref(_target.get());
        _mainCamera = Ref(scene.Resolve<Camera>());
        _cameraRigBrain = Ref(scene.Resolve<CameraBrain>());
        _windowContainer = Ref(scene.Resolve<WindowContainer>());
        projectHub = Ref(scene.Resolve<SignalHub>(KCStr::Project));
        InstallBindings();
    }

    // Mutable because IsSeasonsProgressEnable is const and notes itself too.
    mutable std::vector<std::string> calls;

private:
    std::string_view currSceneName() const override { return KCStr::GameScene; }
    // Notes the call and binds nothing, unlike the hooks below, which go on to the base class.
    void BindSeasonStepProgressDisplayBuilder() override { calls.emplace_back("SeasonStepProgressDisplayBuilder"); }
    bool IsSeasonsProgressEnable() const override {
        // The question is noted as well, and the base's answer is passed on, so that watching it
        // does not change which hooks follow.
        calls.emplace_back("IsSeasonsProgressEnable");
        return KorvaltCoreSceneInstaller::IsSeasonsProgressEnable();
    }
// NOTED(Seasons) becomes an override of BindSeasons that adds "Seasons" to the calls and then runs
// the base version. The note comes first, so a hook called from inside another is listed after its
// caller.
#define NOTED(Hook)                                                                                                    \
    void Bind##Hook() override {                                                                                       \
        calls.emplace_back(#Hook);                                                                                     \
        KorvaltCoreSceneInstaller::Bind##Hook();                                                                       \
    }
    // This hook and LevelWindowController are noted although the installation is expected to leave
    // them alone: a call to either would add an entry and fail the comparison.
    NOTED(FeverController)
    NOTED(SoftCurrency)
    NOTED(Seasons)
    NOTED(LevelWindowController)
    NOTED(ThemeController)
    NOTED(Joystick)
    NOTED(SlideControl)
    NOTED(VirtualCameraShake)
    NOTED(UserSettings)
    NOTED(LevelProgress)
    NOTED(FlyingBunchIconsAnimation)
    NOTED(BonusLevels)
#undef NOTED

    std::unique_ptr<Container> _target;
};

class InstallersTest : public LevelTest {
protected:
    // TryResolve answers with null for a type that is not bound, so a missing service reads as
    // false and does not end the test.
    template <class T>
    bool Has() const {
        return container().TryResolve<T>() != nullptr;
    }

    /// Bound to its base, under which every user asks for it.
    CastEventCatcher* picker() const { return container().TryResolve<CastEventCatcher>(); }

    /// The optional services that are there, by name.
    std::vector<std::string> OptionalServices() const {
        // A name that stands for two services counts only when both resolve, so losing one of them
        // drops the name and fails the row. Ray and sphere picks share one base binding and are
        // told apart by the concrete type; without a picker both casts give null.
        const std::pair<const char*, bool> probes[]{
            {"money", Has<PlayerSoftCurrencyCollectModel>() && Has<SoftCurrencyFactoryRequestProvider>()},
            {"money save", Has<SoftCurrencyAmountSaveProperty>()},
            {"upgrades", Has<UpgradesController>()},
            {"upgrade watch", Has<UpgradesAvailabilityWatchController>() && Has<UpgradesWindowController>()},
            {"joystick permission", Has<JoystickEnablePermissionController>()},
            {"joystick", Has<JoystickController>()},
            {"pop-ups", Has<PopUpsController>()},
            {"user settings", Has<UserSettingsController>()},
            {"swipes", Has<SwipeEventCatcher>()},
            {"reminder", Has<VelkaPushNotificationScheduler>()},
            {"ray picks", dynamic_cast<RayCastEventCatcher*>(picker()) != nullptr},
            {"sphere picks", dynamic_cast<SphereCastEventCatcher*>(picker()) != nullptr},
        };
        std::vector<std::string> present;
        for (const auto& [name, isThere] : probes) {
            if (isThere) {
                present.emplace_back(name);
            }
        }
        // The names keep the order of the probes. The expected lists are compared in order, so
        // they have to follow it too.
        return present;
    }

    // Checked after every reboot, including the row with nothing optional, so a service here must
    // not depend on any flag the rows change.
    bool HasEveryUnconditionalService() const {
        return Has<SceneLoader>() && Has<RoutineRunner>() && Has<InitializeInOrderController>() && Has<MainCanvas>() &&
               Has<VirtualCameraController>() && Has<MainVCamDistanceController>() && Has<OverlayScreenController>() &&
               Has<VCamMainShakeController>() && Has<FlyingBunchIconsAnimationPresenter>() &&
               Has<FlyingBunchIconsAnimationController>() && Has<UIWindowFactory>() &&
               Has<IsTutorialActiveRuntimeProperty>() &&
               // The project's: the check asks nothing while its settings leave it off.
               Has<InternetConnectionCheckController>() && Has<IPushNotificationsHandler>();
    }
};

TEST_F(InstallersTest, TheFlagsDecideWhichOptionalServicesThereAre) {
    using Settings = GameCoreSettings;
    // Must be written before the reminder row, which loads it by this name as its
    // NotificationModel.
    WriteContent("Reminder", R"({"type": "NotificationModel", "android": {"id": 3, "title": "Come back"}})");
    // Switches off what would otherwise add services to a row. It does not touch the swipe and
    // cast flags, yet the last row expects no swipes after an earlier row enabled them, so the
    // rows count on each Reboot handing configure settings free of earlier changes.
    const auto nothingOptional = [](Settings& settings) {
        settings.softCurrency.enableSoftCurrency.SetRuntimeValue(false);
        settings.upgrades.enable.SetRuntimeValue(false);
        settings.controls.enableJoystick = false;
        settings.popUps.enable = false;
        settings.userSettings.availableHaptic.SetRuntimeValue(false);
        settings.internetConnectionCheck.enable.SetRuntimeValue(false);
        settings.pushNotifications.enableVelka.SetRuntimeValue(false);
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
             // Both flags are needed for the controller itself; enableJoystick alone, as in the
             // row before, brings just the permission controller.
             settings.controls.enableJoystick = settings.controls.bindJoystickInSceneContext = true;
         },
         {"joystick permission", "joystick"}},
        {"pop-ups and a haptic switch",
         [](Settings& settings) {
             settings.popUps.enable = true;
             // One available switch is enough to bring in the user settings controller.
             settings.userSettings.availableHaptic.SetRuntimeValue(true);
         },
         {"pop-ups", "user settings"}},
        {"swipes and ray picks",
         [](Settings& settings) { settings.eventCatcher.enableSwipe = settings.eventCatcher.enableCast = true; },
         {"swipes", "ray picks"}},
        {"a reminder",
         [](Settings& settings) {
             settings.pushNotifications.enableVelka.SetRuntimeValue(true);
             settings.pushNotifications.velkaModel = Resources::Load<NotificationModel>("Reminder");
         },
         {"reminder"}},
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
        // The base goes first so that the row's own flags win. The lambda holds the row by
        // reference, so it is good only for the Reboot in the same pass of the loop.
        configure = [&](Settings& settings) {
            nothingOptional(settings);
            row.configure(settings);
        };
        Reboot();
        EXPECT_THAT(OptionalServices(), ElementsAreArray(row.present));
        EXPECT_TRUE(HasEveryUnconditionalService());
    }
    // The scene of the last row is still up, so this reads the sphere picker with its radius of
    // 0.3. The sphere row therefore has to stay last; with another picker the reference cast would
    // throw std::bad_cast.
    EXPECT_EQ(dynamic_cast<SphereCastEventCatcher&>(*picker()).radius, 0.3f);
}

TEST_F(InstallersTest, TheSceneInstallationCallsItsHooksInItsOrderAndNeverTheLevelWindowsOrTheFever) {
    // Comes first because InstallUnder resolves the camera, the rig, the windows and the hub from
    // this scene. The flags set afterwards are meant for the second installation.
    Boot();
    GameCoreSettings& settings = *GameCoreSettings::def();
    settings.softCurrency.enableSoftCurrency.SetRuntimeValue(true);
    settings.levels.enableSeasons.SetRuntimeValue(true);
    settings.levels.enableLevelProgress.SetRuntimeValue(true);
    settings.controls.enableJoystick = settings.controls.bindJoystickInSceneContext = true;
    settings.controls.enableSlideControl = true;
    settings.themes.useThemes = true;
    settings.bonusLevels.enable.SetRuntimeValue(true);
    settings.userSettings.availableHaptic.SetRuntimeValue(true);
    auto* installer = Spawn("{}")->AddComponent<HookNotingInstaller>();
    installer->InstallUnder(container());
    // The whole list must match, so a missing, extra or swapped call fails. The seasons question
    // comes directly before the Seasons hook, and the camera shake closes the list.
    EXPECT_THAT(installer->calls, ElementsAreArray({"SoftCurrency", "IsSeasonsProgressEnable", "Seasons",
                                                    "SeasonStepProgressDisplayBuilder", "LevelProgress", "Joystick",
                                                    "SlideControl", "ThemeController", "BonusLevels", "UserSettings",
                                                    "FlyingBunchIconsAnimation", "VirtualCameraShake"}));
}

}
}
