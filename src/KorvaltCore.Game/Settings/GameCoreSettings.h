/*
 * Holds the whole tree of framework settings as plain public data, one nested struct for each
 * section, all stored by value inside a single asset. Code reaches it through
 * GameCoreSettings::def() and goes down by member, for example to the ads and then the banner
 * flag. Some values are plain and are used directly, while those in a PlatformDecoupledConfig are
 * read through value(). The few helper methods only combine or compare flags; the structs neither
 * act on the settings nor watch for changes.
 */
#pragma once

#include "KorvaltCore.Game/Configs/PlatformDecoupledConfig.h"
#include "KorvaltCore.Game/LevelSystem/LevelsCollections.h"
#include "KorvaltCore.Game/LevelSystem/LoopSelectors.h"
#include "KorvaltCore.Game/Models/UserRank.h"
#include "KorvaltCore.Game/Settings/Settings.h"

namespace KorvaltCore::Game {

// Forward declarations are enough here because the settings name these classes only inside Ref.
// That keeps views and windows out of every file that includes the settings; the source file
// includes the full headers for describing them.
class BoosterDataConfig;
class InterstitialOverlayScreen;
class KCTheme;
class NotificationModel;
class PopUpView;
class ProgressOverlayScreen;
class SoftCurrencyView;
class TransitionOverlay;
class TransitionOverlayManager;

/// The framework's feature flags, which decide what the installers bind, and its values. Times are in seconds.
class GameCoreSettings final : public Settings<GameCoreSettings> {
public:
    struct Core {
        void Describe(Fields& fields);

        bool initializeOnLoadPreProjectContext = false;
    };

    // Whether to cast and the shape of the cast are independent. At first enableCast is false and
    // type is Ray, so IsRay() gives true although IsEnableCast() gives false; a caller has to test
    // both.
    struct EventCatcher {
        enum class CastType { Ray, Sphere };

        void Describe(Fields& fields);
        bool IsEnableCast() const { return enableCast; }
        bool IsRay() const { return type == CastType::Ray; }
        bool IsSphere() const { return type == CastType::Sphere; }

        bool enableCast = false;
        // IsRay() and IsSphere() each compare with one value, so a third cast type would make both
        // false until a test for it is added.
        CastType type = CastType::Ray;
        float radius = 0.2f;
        bool enableSwipe = false;
    };

    // Winning and losing have separate delays, so one can be changed without the other; both start
    // at a tenth of a second.
    struct UIWindows {
        struct UIWindowRef {
            void Describe(Fields& fields);

            std::string id;
            AssetReference templateRef;
        };

        void Describe(Fields& fields);

        float winWindowShowDelay = 0.1f;
        float failWindowShowDelay = 0.1f;
        // Each entry carries its own id, so a window is told apart by that and not by its place in
        // the list.
        std::vector<UIWindowRef> templateRefs;
    };

    struct OverlayScreens {
        void Describe(Fields& fields);

        BoolPlatformDecoupledConfig appearWhenLoadingWindowAsset;
        Ref<ProgressOverlayScreen> loadingWindowAssetOverlayScreenTemplate;
        Ref<InterstitialOverlayScreen> interstitialOverlayScreen;
        float interstitialOverlayScreenRestoreDuration = 1.5f;
    };

    // The longer name is needed: a nested struct called TransitionOverlay would hide the class of
    // that name, and the Ref below would then point to the struct itself.
    struct TransitionOverlaySettings {
        void Describe(Fields& fields);

        Ref<TransitionOverlayManager> manager;
        Ref<TransitionOverlay> overlayTemplate;
    };

    // Scatter has an enable flag of its own beside enableSoftCurrency. Neither is derived from the
    // other, so code that needs both has to test both.
    struct SoftCurrency {
        struct Scatter {
            void Describe(Fields& fields);

            bool enable = false;
            int maxCount = 0;
            float radius = 0;
            Vector3 force;
            bool forceAbsY = false;
            float torque = 0;
            std::string vfx;
        };

        void Describe(Fields& fields);

        BoolPlatformDecoupledConfig enableSoftCurrency;
        IntPlatformDecoupledConfig startAmount;
        bool splitEarnedAndCollected = false;
        Ref<SoftCurrencyView> template3D;
        std::vector<int> variantsMaxCapacity;
        bool enableMagnet = false;
        Scatter scatter;
    };

    // These are plain values, not platform configs, so they are read without value().
    struct Controls {
        /// Which first touch on the scene starts play.
        enum class InteractToPlay { Down, Drag, Up };

        void Describe(Fields& fields);
        bool IsEnableJoystick() const { return enableJoystick; }

        InteractToPlay interactToPlay = InteractToPlay::Down;
        bool enableJoystick = false;
        bool bindJoystickInSceneContext = false;
        bool enableSlideControl = false;
    };

    struct Levels {
        void Describe(Fields& fields);

        Ref<StoryLevelsCollection> storyLevelsCollection;
        PlatformDecoupledConfig<LoopType> levelsLoop;
        BoolPlatformDecoupledConfig enableSkip;
        BoolPlatformDecoupledConfig enableLevelProgress;
        BoolPlatformDecoupledConfig enableSeasons;
        // Starts as true, unlike the flags around it, which are given no initial value here.
        BoolPlatformDecoupledConfig useTotalLevelNumWithSeasons{true};
        BoolPlatformDecoupledConfig resetProgressOfLoopedLevels;
        StringPlatformDecoupledConfig resetProgressForAppVersion;
        IntPlatformDecoupledConfig resetProgressToLevel{-1};
        bool enableCheatPanel = false;
    };

    struct Ads {
        // Chooses between two moments for the ad at the end of a level. The choice doesn't turn
        // the ad on; enableInterstitial is a separate flag.
        enum class InterstitialLevelEndAppearance { AtLevelSwitch, BeforeEndScreen };

        struct PlacementNames {
            void Describe(Fields& fields);

            std::string interstitialLevelWin;
            std::string interstitialLevelFail;
            std::string interstitialNoTouch;
            std::string interstitialMidLevel;
            std::string rvLevelWin;
            std::string rvLevelFail;
            std::string rvRevive;
            std::string rvUpgrades;
            std::string rvBooster;
        };

        void Describe(Fields& fields);
        // True as soon as one of the four formats is on, so with only enableInPlay set the first
        // three tests fail and the last decides. It ignores the level thresholds and
        // startViaRemoteConfig: true doesn't mean that an ad may show at the current level. A new
        // format has to join this chain.
        bool enabled() const {
            return enableBanner.value() || enableInterstitial.value() || enableRewardedVideo.value() ||
                   enableInPlay.value();
        }

        BoolPlatformDecoupledConfig enableBanner;
        BoolPlatformDecoupledConfig enableInterstitial;
        BoolPlatformDecoupledConfig enableRewardedVideo;
        BoolPlatformDecoupledConfig enableInPlay;
        BoolPlatformDecoupledConfig startViaRemoteConfig;
        IntPlatformDecoupledConfig staticRVMultiplier;
        IntPlatformDecoupledConfig addSoftCurrencyRV{500};
        // A float, so fractions of a second can be authored, while the intervals and timeouts
        // below are whole seconds.
        FloatPlatformDecoupledConfig delayForNoThanksButtonAppear{3};
        IntPlatformDecoupledConfig bannerStartsFromLevel;
        IntPlatformDecoupledConfig interstitialStartsFromLevel;
        IntPlatformDecoupledConfig rewardedVideoStartsFromLevel;
        PlatformDecoupledConfig<InterstitialLevelEndAppearance> interstitialLevelEndAppearance;
        IntPlatformDecoupledConfig interstitialInterval{25};
        IntPlatformDecoupledConfig noTouchInterstitialTimeout;
        IntPlatformDecoupledConfig midLevelInterstitialTimeout;
        BoolPlatformDecoupledConfig midLevelRunWithOverlayScreen;
        PlacementNames placementNames;
    };

    // Checking the connection and blocking the game are two flags, so a game can check without
    // blocking.
    struct InternetConnectionCheck {
        void Describe(Fields& fields);

        BoolPlatformDecoupledConfig enable;
        BoolPlatformDecoupledConfig blockGameWhenNoConnection;
        IntPlatformDecoupledConfig interval{10};
        /// The web address that a probe asks; the shipped settings name none.
        std::string address;
    };

    // Inside GameCoreSettings this name means the settings struct, even if the surrounding
    // namespace has something of the same name.
    struct PushNotifications {
        struct Android {
            void Describe(Fields& fields);

            std::string channelId;
            std::string channelName;
            std::string channelDescription;
        };

        void Describe(Fields& fields);

        Android android;
        BoolPlatformDecoupledConfig enableVelka;
        Ref<NotificationModel> velkaModel;
    };

    struct AppReview {
        void Describe(Fields& fields);

        // A list, so several prompts can be authored; an empty one names no level end.
        std::vector<int> promptAppReviewAfterLevelEnds;
    };

    struct Themes {
        void Describe(Fields& fields);

        bool useThemes = false;
        // Must be above 0 while useThemes is on, which Describe checks at load. Code that changes
        // either value later bypasses that check.
        IntPlatformDecoupledConfig levelThemesStep{3};
        std::vector<Ref<KCTheme>> themes;
    };

    struct UserSettings {
        void Describe(Fields& fields);
        bool anyAvailable() const;

        BoolPlatformDecoupledConfig availableMusic;
        BoolPlatformDecoupledConfig availableSounds;
        BoolPlatformDecoupledConfig availableHaptic;
        BoolPlatformDecoupledConfig availableGameInfo;
    };

    struct PopUps {
        void Describe(Fields& fields);

        bool enable = false;
        std::vector<Ref<PopUpView>> templates;
    };

    // The section's enable is separate from the enableFake of the entries, which is set for one
    // key at a time.
    struct RemoteConfigs {
        struct Config {
            void Describe(Fields& fields);

            std::string gameKey;
            std::string serviceKey;
            bool enableFake = false;
            std::string fakeServiceValue;
        };

        void Describe(Fields& fields);

        bool enable = false;
        std::vector<Config> configs;
        /// Where remote values are fetched from; with none, they are the defaults.
        std::string address;
    };

    // Entries pair a rank with its bias, so their order in the list doesn't say which rank is
    // meant. A new entry starts as rank None with a bias of 0.
    struct GameComplexityTuner {
        struct RankToBias {
            void Describe(Fields& fields);

            UserRank rank = UserRank::None;
            float maxBias = 0;
        };

        void Describe(Fields& fields);

        BoolPlatformDecoupledConfig enable;
        FloatPlatformDecoupledConfig levelFailReduction{0.25f};
        std::vector<RankToBias> rankToBias;
    };

    // The countdown may hold fractions of a second; the starting level is a whole number and
    // starts at 2, not 1.
    struct Revive {
        void Describe(Fields& fields);

        BoolPlatformDecoupledConfig enable;
        FloatPlatformDecoupledConfig countdownSec{5};
        IntPlatformDecoupledConfig startFromLevel{2};
    };

    struct BonusLevels {
        void Describe(Fields& fields);

        BoolPlatformDecoupledConfig enable;
        IntPlatformDecoupledConfig startFrom{10};
        // Describe refuses 0 or less while enable is on, so after loading an enabled section a
        // reader may divide by it. With enable off the value is unchecked, so test enable first.
        IntPlatformDecoupledConfig interval{10};
        Ref<SimpleStoryLevelsCollection> collection;
        BoolPlatformDecoupledConfig playThroughRV;
    };

    struct Boosters {
        void Describe(Fields& fields);

        BoolPlatformDecoupledConfig enable;
        std::vector<Ref<BoosterDataConfig>> dataConfigs;
    };

    struct Upgrades {
        void Describe(Fields& fields);

        BoolPlatformDecoupledConfig enable;
        std::string upgradesWindowId;
    };

    void Describe(Fields& fields) override;

    // The sections are part of this object, so a pointer or reference to one is valid only as long
    // as the asset lives.
    Core core;
    EventCatcher eventCatcher;
    UIWindows uiWindows;
    OverlayScreens overlayScreens;
    TransitionOverlaySettings transitionOverlay;
    SoftCurrency softCurrency;
    Controls controls;
    Levels levels;
    Ads ads;
    InternetConnectionCheck internetConnectionCheck;
    PushNotifications pushNotifications;
    AppReview appReview;
    Themes themes;
    UserSettings userSettings;
    PopUps popUps;
    RemoteConfigs remoteConfigs;
    GameComplexityTuner gameComplexityTuner;
    Revive revive;
    BonusLevels bonusLevels;
    Boosters boosters;
    Upgrades upgrades;
};

}
