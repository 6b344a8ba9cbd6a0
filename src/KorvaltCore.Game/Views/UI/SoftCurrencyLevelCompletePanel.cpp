/*
 * Runs the money part of the level-complete screen: it counts up what was earned, offers to
 * multiply it for a video, pays the extra and hands control back. Init connects the buttons, and
 * AppearAnimation then fixes the level's amount, on which the later steps rely. A click on the
 * watch button leads through the sector's animation to the video and, once that closes, to the
 * payment and the continue button. Continue and no-thanks both lead to End.
 */
#include "KorvaltCore.Game/Views/UI/SoftCurrencyLevelCompletePanel.h"

#include "KorvaltCore.Game/Models/AdResultModels.h"
#include "KorvaltCore.Game/Models/FlyingBunchIconsAnimationModel.h"
#include "KorvaltCore.Game/Models/PlayerSoftCurrencyCollectModel.h"
#include "KorvaltCore.Game/Presenters/FlyingBunchIconsAnimationPresenter.h"
#include "KorvaltCore.Game/Settings/GameCoreSettings.h"
#include "UI/UITween.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(SoftCurrencyLevelCompletePanel);

namespace {

constexpr float BeforeEarnedSeconds = 0.15f;
constexpr float EarnedFadeSeconds = 0.2f;
constexpr float BeforeCountSeconds = 0.1f;
constexpr float BeforeOfferSeconds = 0.1f;

/// Money on the screen is whole; halves go to the even neighbour.
double RoundHalfEven(double value) {
    // Relies on the default rounding mode: 2.5 gives 2, and 3.5 gives 4.
    return std::nearbyint(value);
}

}

void SoftCurrencyLevelCompletePanel::Describe(Fields& fields) {
    fields("_earnedGroup", _earnedGroup);
    fields("_txtEarned", _txtEarned);
    fields("_rvOfferPanel", _rvOfferPanel);
    fields("_flyingIconsAnimationStartPoint", _flyingIconsAnimationStartPoint);
    fields("_flyingIconsAnimationEndPoint", _flyingIconsAnimationEndPoint);
}

void SoftCurrencyLevelCompletePanel::Inject(Injector& inject) {
    CoreView::Inject(inject);
    // The money exists only where the game has soft currency; the panel is switched off where it has none.
    inject.Optional(playerSoftCurrencyCollectModel);
    inject.Optional(rvRunner);
    inject(flyingBunchIconsAnimationPresenter);
    inject.Optional(countingSfxPlayer);
}

void SoftCurrencyLevelCompletePanel::Init(Callback<> onContinueClick) {
    sceneObject()->SetActive(GameCoreSettings::def()->softCurrency.enableSoftCurrency.value());
    _earnedGroup->alpha = 0;
    _txtEarned->SetText("0");
    // Starts the controls switched off and at scale zero, so that the appear animations have
    // something to grow from.
    _rvOfferPanel->Init(/*hideControls*/ true);
    _onContinueClick = std::move(onContinueClick);
    _rvOfferPanel->onContinueClick.Once(this, &SoftCurrencyLevelCompletePanel::End);
    _rvOfferPanel->onNoThanksClick.Once(this, &SoftCurrencyLevelCompletePanel::End);
    _rvOfferPanel->onRvClick.On(this, &SoftCurrencyLevelCompletePanel::OnRvClick);
}

void SoftCurrencyLevelCompletePanel::End() {
    // Moved out before the call, so the member is already empty if the call leads back here. Each
    // button has its own one-time connection, so a click on one does not disconnect the other.
    Callback<> onContinueClick = std::exchange(_onContinueClick, {});
    onContinueClick();
}

Sequence SoftCurrencyLevelCompletePanel::AppearAnimation(Sequence sequence) {
    sequence = sequence.IsActive() ? sequence : Sequence::Create().Unscaled();
    sequence.Link(Owner(sceneObject()));
    // Set before the steps below are built, because DoCollected takes its end value right away.
    // Fractions are cut off, so 12.9 counts as 12, and without the model the amount is 0.
    _collected = playerSoftCurrencyCollectModel
                     ? Math::TruncateToInt(playerSoftCurrencyCollectModel->collectedDuringLevelWithMultiplier())
                     : 0;
    sequence.AppendInterval(BeforeEarnedSeconds)
        .Append(UITween::Fade(_earnedGroup, 1, EarnedFadeSeconds))
        .AppendInterval(BeforeCountSeconds)
        .Append(DoCollected(0, _collected))
        .AppendInterval(BeforeOfferSeconds);
    // Decided while the sequence is being built, not when it reaches the offer. Both branches
    // append to this same active sequence, so their return value can be ignored.
    if (rvRunner && rvRunner->IsAvailable()) {
        // Comes before the offer appears, since the bar's first sector change already writes the
        // multiplied amount.
        _rvOfferPanel->SetCollectedSoftCurrency(_collected);
        _rvOfferPanel->AppearOfferAnimation(sequence);
    } else {
        _rvOfferPanel->AppearContinueAnimation(sequence);
    }
    return sequence;
}

Tween SoftCurrencyLevelCompletePanel::DoCollected(double from, double to) {
    // Both ends are whole numbers, and the count takes 0.35 s whatever the distance. The tween can
    // be appended to a sequence, as in AppearAnimation, or left to run by itself, as after a
    // video.
    const int start = Math::TruncateToInt(from);
    const int end = Math::TruncateToInt(to);
    return Tween::Value(static_cast<float>(start), static_cast<float>(end), CountSeconds,
                        {this, [this](float value) { _txtEarned->SetText(fmt::format("{}", RoundHalfEven(value))); }})
        .Ease(Ease::Linear)
        .Link(Owner(sceneObject()))
        .OnStart({this,
                  [this, start, end] {
                      // Counting to zero, or downwards, stays silent.
                      if (countingSfxPlayer && end - start > 0) {
                          countingSfxPlayer->Play();
                      }
                  }})
        .OnComplete({this, [this] {
                         if (countingSfxPlayer) {
                             countingSfxPlayer->Stop();
                         }
                     }});
}

void SoftCurrencyLevelCompletePanel::OnRvClick() {
    // The bar has stopped on its sector; the video follows the sector's little show.
    _rvOfferPanel->multiplierBar()->PlaySelectAnimation().OnComplete({this, &SoftCurrencyLevelCompletePanel::RunVideo});
}

void SoftCurrencyLevelCompletePanel::RunVideo() {
    RVResultModel* result =
        rvRunner ? rvRunner->TryRun(GameCoreSettings::def()->ads.placementNames.rvLevelWin) : nullptr;
    // No video has started, so there is no closing to wait for; nothing is paid and the offer
    // stays on the screen.
    if (!result) {
        return;
    }
    // Kept because the close signal brings no arguments, and OnVideoClosed needs to know whether
    // the reward was earned.
    _result = result;
    result->onClose.Once(this, &SoftCurrencyLevelCompletePanel::OnVideoClosed);
}

void SoftCurrencyLevelCompletePanel::OnVideoClosed() {
    // A video closed without its reward skips the payment and the count, and goes straight to the
    // continue button.
    if (_result && _result->isEarn && playerSoftCurrencyCollectModel) {
        // The click stopped the arrow, so this is still the sector chosen then.
        const double multiplier = _rvOfferPanel->multiplierBar()->x();
        const double total = RoundHalfEven(multiplier * _collected);
        // Only the difference is paid here, while the counter shows the total. With 120 collected
        // and a multiplier of 2.5, the total is 300 and the extra 180.
        const double extra = RoundHalfEven(multiplier * _collected - _collected);
        // Paid before the icons fly, so that the money is the player's whatever becomes of the burst.
        playerSoftCurrencyCollectModel->Earn(extra, true);
        // Holds the total by value, since it may run long after this method has returned. It
        // counts on from the level's amount, in the example from 120 to 300.
        const auto done = [this, total] { DoCollected(_collected, total); };
        if (flyingBunchIconsAnimationPresenter->GetArea(FlyingIconsArea)) {
            // The number of icons follows the extra money within limits: 180 sends 30, 12 sends
            // 12, and 2 still sends 4.
            const int icons = std::clamp(Math::TruncateToInt(extra), MinFlyingIcons, MaxFlyingIcons);
            auto burst = flyingBunchIconsAnimationPresenter->Spawn(FlyingIconsArea, icons,
                                                                   _flyingIconsAnimationStartPoint->position(),
                                                                   _flyingIconsAnimationEndPoint->position());
            burst->onChange.On(this, [done](unsigned code) {
                // The burst reports other changes through the same signal; the counter waits for
                // its completion.
                if (code == FlyingBunchIconsAnimationModel::Complete) {
                    done();
                }
            });
        } else {
            // With no area for the icons to fly in, the counter runs at once.
            done();
        }
    }
    // Reached with or without a reward, and without waiting for the icons, so the player can
    // continue while they are still in flight.
    _rvOfferPanel->SwitchToContinueAnimation();
}

}
