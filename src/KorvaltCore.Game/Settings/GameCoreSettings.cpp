/*
 * Binds the sections of the framework's settings to the field names in the settings file. The
 * top-level Describe hands over each section, and a section with parts of its own does the same
 * one level down, so the nesting in the file follows the nesting of the structs. Two checks, for
 * the themes and the bonus levels, make a value matter only while its feature is on. All this runs
 * when the asset is loaded through def(), which then keeps the result for later callers.
 */
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"

#include "KorvaltCore.Game/Configs/BoosterDataConfig.h"
#include "KorvaltCore.Game/Configs/KCTheme.h"
#include "KorvaltCore.Game/LevelItems/SoftCurrencyView.h"
#include "KorvaltCore.Game/PushNotifications/PushNotifications.h"
#include "KorvaltCore.Game/Views/UI/PopUps/PopUpView.h"
#include "KorvaltCore.Game/Views/UI/TransitionOverlays/TransitionOverlayManager.h"
#include "KorvaltCore.Game/Views/UI/Windows/OverlayScreens/OverlayScreens.h"

namespace KorvaltCore::Game {

// The factory of this content type constructs the class, and that construction uses the static
// member of Settings that enters the file for ReadAllSettings. A static member of a class template
// is instantiated only if something uses it, so without this the class would be missing from the
// check at startup.
CONTENT_TYPE(GameCoreSettings);

// The strings are the keys in authored files, so renaming a C++ member must leave its string as it
// is. A new section needs a member in the header, a Describe of its own and a line here; without
// the line it would keep its initial values whatever the file says.
void GameCoreSettings::Describe(Fields& fields) {
    fields("core", core);
    fields("eventCatcher", eventCatcher);
    fields("uiWindows", uiWindows);
    fields("overlayScreens", overlayScreens);
    fields("transitionOverlay", transitionOverlay);
    fields("softCurrency", softCurrency);
    fields("controls", controls);
    fields("levels", levels);
    fields("ads", ads);
    fields("internetConnectionCheck", internetConnectionCheck);
    fields("pushNotifications", pushNotifications);
    fields("appReview", appReview);
    fields("themes", themes);
    fields("userSettings", userSettings);
    fields("popUps", popUps);
    fields("remoteConfigs", remoteConfigs);
    fields("gameComplexityTuner", gameComplexityTuner);
    fields("revive", revive);
    fields("bonusLevels", bonusLevels);
    fields("boosters", boosters);
    fields("upgrades", upgrades);
}

void GameCoreSettings::Core::Describe(Fields& fields) {
    fields("initializeOnLoadPreProjectContext", initializeOnLoadPreProjectContext);
}

void GameCoreSettings::EventCatcher::Describe(Fields& fields) {
    fields("enableCast", enableCast);
    fields("type", type);
    fields("radius", radius);
    fields("enableSwipe", enableSwipe);
}

// Describes one entry of the templateRefs list, so an id and its template stay together, while the
// two show delays belong to the list's owner.
void GameCoreSettings::UIWindows::UIWindowRef::Describe(Fields& fields) {
    fields("id", id);
    fields("templateRef", templateRef);
}

void GameCoreSettings::UIWindows::Describe(Fields& fields) {
    fields("winWindowShowDelay", winWindowShowDelay);
    fields("failWindowShowDelay", failWindowShowDelay);
    fields("templateRefs", templateRefs);
}

void GameCoreSettings::OverlayScreens::Describe(Fields& fields) {
    fields("appearWhenLoadingWindowAsset", appearWhenLoadingWindowAsset);
    fields("loadingWindowAssetOverlayScreenTemplate", loadingWindowAssetOverlayScreenTemplate);
    fields("interstitialOverlayScreen", interstitialOverlayScreen);
    fields("interstitialOverlayScreenRestoreDuration", interstitialOverlayScreenRestoreDuration);
}

void GameCoreSettings::TransitionOverlaySettings::Describe(Fields& fields) {
    fields("manager", manager);
    fields("overlayTemplate", overlayTemplate);
}

// These keys sit two levels down, under softCurrency and then scatter, so short names such as
// enable and radius don't collide with the same names in other sections, like the radius of
// eventCatcher.
void GameCoreSettings::SoftCurrency::Scatter::Describe(Fields& fields) {
    fields("enable", enable);
    fields("maxCount", maxCount);
    fields("radius", radius);
    fields("force", force);
    fields("forceAbsY", forceAbsY);
    fields("torque", torque);
    fields("vfx", vfx);
}

void GameCoreSettings::SoftCurrency::Describe(Fields& fields) {
    fields("enableSoftCurrency", enableSoftCurrency);
    fields("startAmount", startAmount);
    fields("splitEarnedAndCollected", splitEarnedAndCollected);
    fields("template3D", template3D);
    fields("variantsMaxCapacity", variantsMaxCapacity);
    fields("enableMagnet", enableMagnet);
    fields("scatter", scatter);
}

void GameCoreSettings::Controls::Describe(Fields& fields) {
    fields("interactToPlay", interactToPlay);
    fields("enableJoystick", enableJoystick);
    fields("bindJoystickInSceneContext", bindJoystickInSceneContext);
    fields("enableSlideControl", enableSlideControl);
}

void GameCoreSettings::Levels::Describe(Fields& fields) {
    fields("storyLevelsCollection", storyLevelsCollection);
    fields("levelsLoop", levelsLoop);
    fields("enableSkip", enableSkip);
    fields("enableLevelProgress", enableLevelProgress);
    fields("enableSeasons", enableSeasons);
    fields("useTotalLevelNumWithSeasons", useTotalLevelNumWithSeasons);
    fields("resetProgressOfLoopedLevels", resetProgressOfLoopedLevels);
    fields("resetProgressForAppVersion", resetProgressForAppVersion);
    fields("resetProgressToLevel", resetProgressToLevel);
    fields("enableCheatPanel", enableCheatPanel);
}

void GameCoreSettings::Ads::PlacementNames::Describe(Fields& fields) {
    fields("interstitialLevelWin", interstitialLevelWin);
    fields("interstitialLevelFail", interstitialLevelFail);
    fields("interstitialNoTouch", interstitialNoTouch);
    fields("interstitialMidLevel", interstitialMidLevel);
    fields("rvLevelWin", rvLevelWin);
    fields("rvLevelFail", rvLevelFail);
    fields("rvRevive", rvRevive);
    fields("rvUpgrades", rvUpgrades);
    fields("rvBooster", rvBooster);
}

// Nothing here goes through Require, so code that reads these numbers can't count on a range, such
// as an interstitialInterval above 0.
void GameCoreSettings::Ads::Describe(Fields& fields) {
    fields("enableBanner", enableBanner);
    fields("enableInterstitial", enableInterstitial);
    fields("enableRewardedVideo", enableRewardedVideo);
    fields("enableInPlay", enableInPlay);
    fields("startViaRemoteConfig", startViaRemoteConfig);
    fields("staticRVMultiplier", staticRVMultiplier);
    fields("addSoftCurrencyRV", addSoftCurrencyRV);
    fields("delayForNoThanksButtonAppear", delayForNoThanksButtonAppear);
    fields("bannerStartsFromLevel", bannerStartsFromLevel);
    fields("interstitialStartsFromLevel", interstitialStartsFromLevel);
    fields("rewardedVideoStartsFromLevel", rewardedVideoStartsFromLevel);
    fields("interstitialLevelEndAppearance", interstitialLevelEndAppearance);
    fields("interstitialInterval", interstitialInterval);
    fields("noTouchInterstitialTimeout", noTouchInterstitialTimeout);
    fields("midLevelInterstitialTimeout", midLevelInterstitialTimeout);
    fields("midLevelRunWithOverlayScreen", midLevelRunWithOverlayScreen);
    fields("placementNames", placementNames);
}

void GameCoreSettings::InternetConnectionCheck::Describe(Fields& fields) {
    fields("enable", enable);
    fields("blockGameWhenNoConnection", blockGameWhenNoConnection);
    fields("interval", interval);
    fields("address", address);
}

void GameCoreSettings::PushNotifications::Android::Describe(Fields& fields) {
    fields("channelId", channelId);
    fields("channelName", channelName);
    fields("channelDescription", channelDescription);
}

void GameCoreSettings::PushNotifications::Describe(Fields& fields) {
    fields("android", android);
    fields("enableVelka", enableVelka);
    fields("velkaModel", velkaModel);
}

void GameCoreSettings::AppReview::Describe(Fields& fields) {
    fields("promptAppReviewAfterLevelEnds", promptAppReviewAfterLevelEnds);
}

void GameCoreSettings::Themes::Describe(Fields& fields) {
    fields("useThemes", useThemes);
    fields("levelThemesStep", levelThemesStep);
    // Stands after both values it compares, since the condition is worked out at this call from
    // what the members hold by then. With useThemes off the step isn't looked at, so a step of 0
    // passes; with it on, 0 or -1 is refused and the initial 3 passes.
    fields.Require(!useThemes || levelThemesStep.value() > 0, "levelThemesStep must be above 0");
    // Comes after the check and has none of its own, so an empty list is accepted even with
    // useThemes on.
    fields("themes", themes);
}

void GameCoreSettings::UserSettings::Describe(Fields& fields) {
    fields("availableMusic", availableMusic);
    fields("availableSounds", availableSounds);
    fields("availableHaptic", availableHaptic);
    fields("availableGameInfo", availableGameInfo);
}

// One available setting is enough: with only haptic on, the first two tests give false, the third
// gives true and the fourth isn't evaluated. A new kind of setting must be added to this chain, or
// it won't count when it is the only one.
bool GameCoreSettings::UserSettings::anyAvailable() const {
    return availableMusic.value() || availableSounds.value() || availableHaptic.value() || availableGameInfo.value();
}

void GameCoreSettings::PopUps::Describe(Fields& fields) {
    fields("enable", enable);
    fields("templates", templates);
}

// The fake flag and its value belong to a single entry, so one key can be faked while its
// neighbours are not. Both are described whether or not the flag is set.
void GameCoreSettings::RemoteConfigs::Config::Describe(Fields& fields) {
    fields("gameKey", gameKey);
    fields("serviceKey", serviceKey);
    fields("enableFake", enableFake);
    fields("fakeServiceValue", fakeServiceValue);
}

void GameCoreSettings::RemoteConfigs::Describe(Fields& fields) {
    fields("enable", enable);
    fields("configs", configs);
    fields("address", address);
}

void GameCoreSettings::GameComplexityTuner::RankToBias::Describe(Fields& fields) {
    fields("rank", rank);
    fields("maxBias", maxBias);
}

// The list is described even when the tuner is off, so a fault in an entry can still break the
// file of a game that doesn't use it.
void GameCoreSettings::GameComplexityTuner::Describe(Fields& fields) {
    fields("enable", enable);
    fields("levelFailReduction", levelFailReduction);
    fields("rankToBias", rankToBias);
}

void GameCoreSettings::Revive::Describe(Fields& fields) {
    fields("enable", enable);
    fields("countdownSec", countdownSec);
    fields("startFromLevel", startFromLevel);
}

void GameCoreSettings::BonusLevels::Describe(Fields& fields) {
    fields("enable", enable);
    fields("startFrom", startFrom);
    fields("interval", interval);
    // Must follow enable and interval, whose values it uses. A disabled section may carry an
    // interval of 0, but an enabled one needs at least 1, the smallest whole number that passes;
    // the initial 10 does.
    fields.Require(!enable.value() || interval.value() > 0, "interval must be above 0");
    // Described after the check and not covered by it: turning the section on doesn't by itself
    // demand a collection here.
    fields("collection", collection);
    fields("playThroughRV", playThroughRV);
}

void GameCoreSettings::Boosters::Describe(Fields& fields) {
    fields("enable", enable);
}

void GameCoreSettings::Upgrades::Describe(Fields& fields) {
    fields("enable", enable);
    fields("upgradesWindowId", upgradesWindowId);
}

}
