#pragma once

#include "Core/Event.h"
#include "Core/Object.h"
#include "Core/Routine.h"

#include <deque>
#include <string>

class Button;
class RectTransform;
class SceneObject;

enum class AdKind { Interstitial, RewardedVideo };

/// How a show ends when it is scripted.
enum class AdOutcome {
    /// Seen to the end: a video pays, then closes.
    Watched,
    /// Closed or skipped before the end: no reward.
    Skipped,
    /// Never opens.
    ShowFailed,
    /// Opens and closes in the same frame.
    ClosedAtOnce,
};

/// The advertising network as this host has it: it draws its own placeholder banner, interstitial and skippable video
/// over everything, each marked as such, and never goes to the network. Every event comes in a later frame, never
/// inside the call that caused it; a video's reward comes before its close; every show that was asked for ends in a
/// close or a failure. A test or a playtest scripts outcomes; otherwise the player closes or skips on the screen.
/// The banner is a phone's standard banner across the bottom: 50 points high, a point being as large as the interface's
/// own (`Canvases::interfaceScale`), so that a wide window gives it no more room than a phone does. While it is up, its
/// height is the screen's bottom inset. The banner and the interstitial take clicks on their faces, as a real advert
/// does. The app owns it.
///
///     Advertising& ads = Advertising::Get();
///     ads.onRewarded.Add(this, &Offer::Pay);
///     if (ads.IsRewardedReady()) { ads.ShowRewarded("upgrades"); }
class Advertising final : public Object {
public:
    static constexpr float VideoSeconds = 5;

    static Advertising& Get();
    /// Initialises itself.
    Advertising();
    ~Advertising() override;

    /// Takes a frame; afterwards `onInitialized`. Only the first call counts.
    void Initialize();
    bool isInitialized() const { return _initialized; }
    Event<> onInitialized;

    /// Shows the banner at the bottom once it has loaded.
    /// 50 points, in units of a canvas laid out for 1080 pixels across.
    static constexpr float BannerHeight = 150;

    void LoadBanner();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    bool isBannerShown() const;
    /// The face of the banner while it is shown, which takes its clicks.
    RectTransform* bannerFace() const;
    Event<> onBannerLoaded;
    Event<> onBannerLoadFailed;
    Event<> onBannerClicked;

    bool IsInterstitialReady() const { return _initialized && interstitialReady; }
    void ShowInterstitial(const std::string& placement);
    /// The next interstitial fails to load in the background: `onInterstitialLoadFailed` in a later frame. What is
    /// ready stays ready, and a show that is up goes on.
    void FailInterstitialLoad();
    Event<> onInterstitialLoadFailed;
    Event<> onInterstitialShown;
    Event<> onInterstitialShowFailed;
    /// On the interstitial's face, not on its close button.
    Event<> onInterstitialClicked;
    Event<> onInterstitialClosed;

    bool IsRewardedReady() const { return _initialized && _rewardedReady; }
    void SetRewardedReady(bool ready);
    void ShowRewarded(const std::string& placement);
    Event<> onRewardedStarted;
    /// With the amount.
    Event<int> onRewarded;
    Event<> onRewardedClosed;
    Event<> onRewardedShowFailed;
    /// In a later frame, after `SetRewardedReady` changed it.
    Event<bool> onRewardedAvailabilityChanged;

    /// Whether a show is under way.
    bool isShowing() const { return _showing; }
    /// Whether the show under way is a video.
    bool isShowingVideo() const { return _showing && _showingVideo; }
    /// The close button of the interstitial, or the skip button of the video, while the player can press it.
    Button* dismissButton() const;
    /// The interstitial or the video while it is on the screen.
    RectTransform* showFace() const;

    /// The next shows end this way, in order; with none left, the player decides.
    std::deque<AdOutcome> script;
    bool interstitialReady = true;
    /// Banners that fail to load, for as long as it is set.
    bool bannerFails = false;
    int rewardAmount = 1;

private:
    /// The next outcome of `script`, which it takes off; none when the player is to decide.
    std::optional<AdOutcome> TakeScriptedOutcome();
    Routine Show(AdKind kind, std::string placement, std::optional<AdOutcome> outcome);
    void Open(AdKind kind, const std::string& placement);
    void Close(AdKind kind);
    void BuildBanner();
    /// Keeps the screen's bottom inset at the height of the banner while it is shown.
    void ReserveBannerSpace();

    Ref<SceneObject> _screen;
    Ref<RectTransform> _face;
    Ref<Button> _dismiss;
    Ref<RectTransform> _progressBar;
    Ref<SceneObject> _banner;
    Ref<RectTransform> _bannerFace;
    float _progress = 0;
    bool _initialized = false;
    bool _initializing = false;
    bool _rewardedReady = true;
    bool _showing = false;
    bool _showingVideo = false;
    bool _dismissed = false;
    bool _bannerWanted = false;
};
