#pragma once

#include "KorvaltCore.Game/API/AdsInterfaces.h"
#include "KorvaltCore.Game/API/UISfxPlayers.h"
#include "KorvaltCore.Game/Views/CoreView.h"
#include "KorvaltCore.Game/Views/UI/RVOfferPanel.h"
#include "UI/CanvasGroup.h"

namespace KorvaltCore::Game {

class FlyingBunchIconsAnimationPresenter;
class PlayerSoftCurrencyCollectModel;

/// A view that its window makes appear as one step of its own opening.
class IHaveAppearAnimation : public Interface {
public:
    virtual Sequence AppearAnimation(Sequence sequence) = 0;
};

/// The money earned in a level, counted up when the level is won, with an offer to multiply it for a video: the arrow's
/// sector at the moment of the click decides by how much, and the extra money flies to the balance as a burst of icons.
class SoftCurrencyLevelCompletePanel final : public Implements<CoreView, IHaveAppearAnimation> {
public:
    static constexpr std::string_view FlyingIconsArea = "Gems";
    static constexpr int MinFlyingIcons = 4;
    static constexpr int MaxFlyingIcons = 30;
    static constexpr float CountSeconds = 0.35f;

    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

    /// Continue and no-thanks both end the screen with `onContinueClick`, once.
    void Init(Callback<> onContinueClick);
    /// Counts the level's money up, then offers the video, or only the continue button when none can be shown.
    Sequence AppearAnimation(Sequence sequence) override;
    /// Runs the counter between two amounts.
    Tween DoCollected(double from, double to);

    RVOfferWithMultiplierPanel* rvOfferPanel() const { return _rvOfferPanel; }
    Text* txtEarned() const { return _txtEarned; }

private:
    void OnRvClick();
    void RunVideo();
    void OnVideoClosed();
    void End();

    Ref<CanvasGroup> _earnedGroup;
    Ref<Text> _txtEarned;
    Ref<RVOfferWithMultiplierPanel> _rvOfferPanel;
    Ref<Transform> _flyingIconsAnimationStartPoint;
    Ref<Transform> _flyingIconsAnimationEndPoint;

    Ref<PlayerSoftCurrencyCollectModel> playerSoftCurrencyCollectModel;
    Ref<IAdsRVRunner> rvRunner;
    Ref<FlyingBunchIconsAnimationPresenter> flyingBunchIconsAnimationPresenter;
    Ref<ICountingSfxPlayer> countingSfxPlayer;

    Callback<> _onContinueClick; // called once, by whichever button ends the screen
    Ref<RVResultModel> _result;
    int _collected = 0; // the level's money, which the video multiplies
};

}
