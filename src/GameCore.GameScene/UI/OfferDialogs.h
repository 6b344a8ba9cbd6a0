#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/API/AdsInterfaces.h"
#include "KorvaltCore.Game/Models/PlayerSoftCurrencyCollectModel.h"
#include "KorvaltCore.Game/Views/UI/RVOfferPanel.h"
#include "KorvaltCore.Game/Views/UI/Windows/UIDialogWindow.h"
#include "UI/Image.h"

namespace KorvaltCore::Game {
class FlyingBunchIconsAnimationPresenter;
class RVResultModel;
class SoftCurrencyPresenter;
}

namespace GameCore::GameScene {

/// An offer that someone in the store makes: take it for a video, for its price, or for free when it has none.
/// Taking it brings `onSuccess` and hides the dialog; no-thanks brings `onCancel`. A video that was not watched to the
/// end leaves the dialog open.
class NpcOfferDialog final : public UIDialogWindow {
public:
    static constexpr float HideDelaySeconds = 0.1f;

    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

    /// 0 makes the offer free.
    void SetPrice(int value);
    int price() const { return _price; }
    RVOfferPanel* rvOfferPanel() const { return _rvOfferPanel; }

    std::string rvPlacementName;
    TheSignal<> onSuccess;
    TheSignal<> onCancel;

protected:
    void Init() override;
    void ShowContent(Sequence sequence) override;

private:
    static constexpr int PriceDigits = 2;
    static constexpr int PriceDecimalsFrom = 1; // thousands on

    void OnRvClick();
    void OnVideoClosed();
    void OnContinueClick();
    void ValidateButton();
    void Succeed();

    Ref<IAdsRVRunner> rvRunner;
    Ref<PlayerSoftCurrencyCollectModel> softCurrencyCollectModel;

    Ref<RVOfferPanel> _rvOfferPanel;
    Ref<Image> _imgScIcon;
    Ref<RVResultModel> _result;
    int _price = 0;
    bool _succeeded = false;
};

/// A reward that the store hands out: the plain amount flies to the balance, or a video multiplies it.
class PromotionDialog final : public UIDialogWindow {
public:
    static constexpr float HideDelaySeconds = 0.1f;
    static constexpr int FlyingIcons = 20;

    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

    void SetReward(int amount, int multiplier);
    RVOfferPanel* rvOfferPanel() const { return _rvOfferPanel; }

    std::string rvPlacementName;
    TheSignal<> onSuccess;

protected:
    void Init() override;
    void ShowContent(Sequence sequence) override;

private:
    void OnRvClick();
    void OnVideoClosed();
    void OnContinueClick();

    Ref<IAdsRVRunner> rvRunner;
    Ref<PlayerSoftCurrencyCollectModel> playerSoftCurrencyCollectModel;
    Ref<FlyingBunchIconsAnimationPresenter> flyingBunchIconsAnimationPresenter;
    Ref<SoftCurrencyPresenter> softCurrencyPresenter;

    Ref<Text> _txtReward;
    Ref<Text> _txtRewardMultiplied;
    Ref<Text> _txtMultiplier;
    Ref<RVOfferPanel> _rvOfferPanel;
    Ref<RVResultModel> _result;
    int _amount = 0;
    int _multiplier = 1;
    bool _succeeded = false;
};

}
