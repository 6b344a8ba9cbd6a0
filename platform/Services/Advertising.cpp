/*
 * Draws placeholder adverts on canvases of its own in the persistent scene and reports what
 * happens to them through events. A banner is built a frame after LoadBanner, and while it shows,
 * its height is reserved as the screen's bottom inset. An interstitial or a video runs as one Show
 * routine: it claims the screen, waits a frame, opens, waits for the player or follows the
 * scripted outcome, pays for a watched video, then closes. The _showing flag keeps a second show
 * from opening over the first.
 */
#include "Services/Advertising.h"

#include "Core/App.h"
#include "Core/Delay.h"
#include "Core/Log.h"
#include "Core/Time.h"
#include "Rendering/Screen.h"
#include "Scene/Scene.h"
#include "UI/Button.h"
#include "UI/Canvas.h"
#include "UI/Image.h"
#include "UI/PointerHandlers.h"
#include "UI/Text.h"

namespace {

constexpr int SortingOrder = 30000;
// The bar's width at progress 1; at 0.25 it is 200 wide.
constexpr float TrackWidth = 800;
constexpr Color Backdrop = Color::Hex(0x1E2433);
constexpr Color Strip = Color::Hex(0x2E3648);
constexpr Color Accent = Color::Hex(0xFFD23F);

RectTransform* Rect(SceneObject& object, Anchor anchor, Vector2 position, Vector2 size) {
    auto* rect = object.AddComponent<RectTransform>();
    rect->SetAnchor(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Image* Box(SceneObject& parent, std::string name, Anchor anchor, Vector2 position, Vector2 size, Color color) {
    SceneObject* object = SceneObject::Create(std::move(name), parent.transform());
    Rect(*object, anchor, position, size);
    auto* image = object->AddComponent<Image>();
    image->color = color;
    return image;
}

void Label(SceneObject& parent, std::string_view text, Anchor anchor, Vector2 position, Vector2 size, float em,
           Color color = Colors::White) {
    SceneObject* object = SceneObject::Create("Label", parent.transform());
    Rect(*object, anchor, position, size);
    auto* label = object->AddComponent<Text>();
    TextStyle style;
    style.size = em;
    label->SetStyle(style);
    label->color = color;
    label->SetText(text);
}

/// A full-screen canvas above everything, in the scene that survives loads, scaled as the interface is.
SceneObject* NewCanvas(std::string name) {
    auto tree = SceneObject::CreateDetached(std::move(name));
    Rect(*tree, Anchor::Stretch, {}, {});
    tree->AddComponent<Canvas>()->sortingOrder = SortingOrder;
    tree->AddComponent<CanvasScaler>()->SetFollowInterface(true);
    return Scenes::Get().persistent()->Adopt(std::move(tree));
}

/// Takes the clicks on the face of a placeholder, as a real advert takes them.
class AdFace final : public UIComponent, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEvent*) override { onClick.Invoke(); }

    Event<> onClick;
};

}

Advertising& Advertising::Get() {
    return App::Get<Advertising>();
}

Advertising::Advertising() {
    Screen::onResize().Add(this, &Advertising::ReserveBannerSpace);
    // The interface may change its scale in any frame, and the banner's height with it.
    App::Current().On(FramePhase::Layout).Add(this, &Advertising::ReserveBannerSpace);
    Initialize();
}

Advertising::~Advertising() {
    // The canvases live in the persistent scene, not under this object, so they would stay on the
    // screen unless destroyed here.
    if (_screen) {
        _screen->Destroy();
    }
    if (_banner) {
        _banner->Destroy();
    }
}

void Advertising::Initialize() {
    if (_initialized || _initializing) {
        return;
    }
    // Stays set, so that a call made during the wait, or later, queues no second onInitialized.
    _initializing = true;
    Delay::NextFrame({this, [this] {
                          _initialized = true;
                          Log::Info("Advertising initialised (placeholders)");
                          onInitialized.Invoke();
                      }});
}

void Advertising::LoadBanner() {
    _bannerWanted = true;
    Delay::NextFrame({this, [this] {
                          // Both conditions are read when the callback runs, so a bannerFails set
                          // after the call still counts.
                          if (bannerFails || !_initialized) {
                              onBannerLoadFailed.Invoke();
                              return;
                          }
                          // HideBanner or DestroyBanner during the wait clears the wish: the load
                          // is still reported, but no banner comes up.
                          if (_bannerWanted) {
                              BuildBanner();
                          }
                          onBannerLoaded.Invoke();
                      }});
}

void Advertising::ShowBanner() {
    _bannerWanted = true;
    if (_banner) {
        _banner->SetActive(true);
    }
    ReserveBannerSpace();
}

void Advertising::HideBanner() {
    _bannerWanted = false;
    if (_banner) {
        _banner->SetActive(false);
    }
    ReserveBannerSpace();
}

void Advertising::DestroyBanner() {
    _bannerWanted = false;
    if (_banner) {
        _banner->Destroy();
        // Cleared before ReserveBannerSpace, which then finds no banner and sets the inset to 0;
        // the next load builds a new one.
        _banner = nullptr;
    }
    ReserveBannerSpace();
}

bool Advertising::isBannerShown() const {
    return _banner && _banner->activeSelf();
}

RectTransform* Advertising::bannerFace() const {
    return isBannerShown() ? _bannerFace.get() : nullptr;
}

void Advertising::BuildBanner() {
    // A banner that was hidden is shown again as it is, so its click handler is not added twice.
    if (!_banner) {
        SceneObject* canvas = NewCanvas("PlaceholderBanner");
        // The pivot follows the anchor, so the strip sits on the screen's bottom edge.
        Image* strip = Box(*canvas, "Banner", Anchor::StretchBottom, {}, {0, BannerHeight}, Strip);
        Label(*strip->sceneObject(), "Placeholder advertisement", Anchor::Stretch, {}, {}, 48);
        strip->sceneObject()->AddComponent<AdFace>()->onClick.Add(this, [this] {
            Log::Info("Placeholder banner clicked");
            onBannerClicked.Invoke();
        });
        _banner = canvas;
        _bannerFace = strip->rectTransform();
    }
    _banner->SetActive(true);
    ReserveBannerSpace();
}

void Advertising::ReserveBannerSpace() {
    // BannerHeight is in canvas units, so it is scaled for the screen: at a scale factor of 0.5,
    // 150 reserves 75. This runs in each Layout phase too, so a new scale takes effect without a
    // call.
    Screen::SetBottomInset(isBannerShown() ? BannerHeight * _banner->GetComponent<Canvas>()->scaleFactor() : 0);
}

void Advertising::SetRewardedReady(bool ready) {
    if (ready == _rewardedReady) {
        return;
    }
    _rewardedReady = ready;
    // The event carries the value of this call, so turning it off and on within a frame gives two
    // events, one with false and one with true.
    Delay::NextFrame({this, [this, ready] { onRewardedAvailabilityChanged.Invoke(ready); }});
}

void Advertising::FailInterstitialLoad() {
    Delay::NextFrame({this, [this] { onInterstitialLoadFailed.Invoke(); }});
}

void Advertising::ShowInterstitial(const std::string& placement) {
    // The outcome leaves the script at the call, so scripted ends follow the order of the calls,
    // and a show that fails for not being ready uses one up too.
    StartRoutine(Show(AdKind::Interstitial, placement, TakeScriptedOutcome()));
}

void Advertising::ShowRewarded(const std::string& placement) {
    StartRoutine(Show(AdKind::RewardedVideo, placement, TakeScriptedOutcome()));
}

std::optional<AdOutcome> Advertising::TakeScriptedOutcome() {
    if (script.empty()) {
        return std::nullopt;
    }
    const AdOutcome outcome = script.front();
    script.pop_front();
    return outcome;
}

Button* Advertising::dismissButton() const {
    return _dismiss.get();
}

RectTransform* Advertising::showFace() const {
    return _face.get();
}

// The placement is taken by value because the routine goes on over several frames, when the
// caller's string may be gone.
Routine Advertising::Show(AdKind kind, std::string placement, std::optional<AdOutcome> outcome) {
    const bool video = kind == AdKind::RewardedVideo;
    const bool ready = video ? IsRewardedReady() : IsInterstitialReady();
    const bool failed = !ready || _showing || outcome == AdOutcome::ShowFailed;
    if (!failed) {
        // Claimed before the first wait, so that another show asked for in this frame fails
        // instead of opening as well. A failed show leaves the flags to the one that holds them.
        _showing = true;
        _showingVideo = video;
    }
    co_await NextFrame();
    if (failed) {
        Log::Info("Placeholder {} for {} failed to show", video ? "video" : "interstitial", placement);
        (video ? onRewardedShowFailed : onInterstitialShowFailed).Invoke();
        co_return;
    }
    Open(kind, placement);
    if (outcome == AdOutcome::ClosedAtOnce) {
        Close(kind);
        co_return;
    }
    if (outcome) {
        co_await NextFrame();
    } else {
        // The player closes or skips; a video also ends by itself.
        while (!_dismissed && (!video || _progress < 1)) {
            co_await NextFrame();
            // Unscaled time keeps the video running while the game's time is stopped. After 2.5 of
            // the 5 seconds the progress is 0.5 and the bar 400 wide; min stops it at 1.
            _progress = std::min(1.0f, _progress + Time::unscaledDeltaTime() / VideoSeconds);
            if (_progressBar) {
                _progressBar->SetSize(0, TrackWidth * _progress);
            }
        }
    }
    // A skip pressed in the frame in which the video ends still costs the reward, since _dismissed
    // decides and not the progress. A scripted video pays for Watched alone, an interstitial
    // never.
    const bool earned = video && (outcome ? outcome == AdOutcome::Watched : !_dismissed);
    if (earned) {
        onRewarded.Invoke(rewardAmount);
        co_await NextFrame();
    }
    Close(kind);
}

void Advertising::Open(AdKind kind, const std::string& placement) {
    const bool video = kind == AdKind::RewardedVideo;
    // Left over from the last show; without the reset, a new one could end at once.
    _dismissed = false;
    _progress = 0;
    SceneObject* canvas = NewCanvas(video ? "PlaceholderVideo" : "PlaceholderInterstitial");
    Image* backdrop = Box(*canvas, "Backdrop", Anchor::Stretch, {}, {}, Backdrop);
    SceneObject& screen = *backdrop->sceneObject();
    if (!video) {
        screen.AddComponent<AdFace>()->onClick.Add(this, [this, placement] {
            Log::Info("Placeholder interstitial for {} clicked", placement);
            onInterstitialClicked.Invoke();
        });
    }
    Label(screen, video ? "Video" : "Advertisement", Anchor::Center, {0, 220}, {900, 160}, 110, Accent);
    Label(screen, "Placeholder: not a real advert", Anchor::Center, {0, 80}, {900, 100}, 44);
    Label(screen, placement, Anchor::Center, {0, -10}, {900, 80}, 36, Colors::Gray);
    if (video) {
        Image* track = Box(screen, "Track", Anchor::Center, {0, -140}, {TrackWidth, 36}, Strip);
        // Starts at width 0 and is anchored left, so it grows to the right as Show widens it.
        _progressBar = Box(*track->sceneObject(), "Progress", Anchor::Left, {}, {0, 36}, Accent)->rectTransform();
    }
    Image* button = Box(screen, video ? "Skip" : "Close", Anchor::TopRight, {-130, -130}, {200, 110}, Strip);
    Label(*button->sceneObject(), video ? "Skip" : "Close", Anchor::Stretch, {}, {}, 44);
    _dismiss = button->sceneObject()->AddComponent<Button>();
    _dismiss->onClick.Add(this, [this] { _dismissed = true; });
    // The references are set before the event below, so a handler can already reach showFace() and
    // dismissButton().
    _screen = canvas;
    _face = backdrop->rectTransform();
    Log::Info("Placeholder {} for {} is open", video ? "video" : "interstitial", placement);
    (video ? onRewardedStarted : onInterstitialShown).Invoke();
}

void Advertising::Close(AdKind kind) {
    if (_screen) {
        _screen->Destroy();
    }
    _screen = nullptr;
    _face = nullptr;
    _dismiss = nullptr;
    _progressBar = nullptr;
    // Freed before the event, so a handler of the close can ask for the next show, which would
    // fail while this is set.
    _showing = false;
    (kind == AdKind::RewardedVideo ? onRewardedClosed : onInterstitialClosed).Invoke();
}
