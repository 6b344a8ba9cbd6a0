#pragma once

#include "Content/AssetReference.h"
#include "KorvaltCore.Game/Views/UI/Windows/UIDialogWindow.h"

namespace KorvaltCore::Game {

class BonusLevelsController;
class BoosterDataConfig;
class RVOfferPanel;

/// The offer of a bonus level: watch a video for it, play it, or decline. Closing the dialog declines.
class BonusLevelWindow : public UIDialogWindow {
public:
    TheSignal<> onRvClick;
    TheSignal<> onPlayClick;
    TheSignal<> onCancelClick;

protected:
    void Init() override;
};

/// The bonus-level offer with a picture of the level. When the settings ask a video for a bonus level it offers only
/// the video or no-thanks; otherwise it has a free play button and a close button.
class BasicBonusLevelWindow final : public BonusLevelWindow {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

    RVOfferPanel* rvOfferPanel() const { return _rvOfferPanel; }

protected:
    void Init() override;
    void ShowContent(Sequence sequence) override;

private:
    Ref<RVOfferPanel> _rvOfferPanel;
    Ref<Image> _imgSplash;
    /// One picture per bonus level, in the order of the bonus collection.
    std::vector<AssetReference> _splashSprites;
    Ref<BonusLevelsController> bonusLevelsController;
};

/// Offers a booster for a rewarded video: its icon, what it does and how many a video gives.
class EarnBoosterDialog final : public UIDialogWindow {
public:
    void Describe(Fields& fields) override;

    void SetDataConfig(const BoosterDataConfig& config);
    RVOfferPanel* rvOfferPanel() const { return _rvOfferPanel; }
    Text* txtDescription() const { return _txtDescription; }
    Text* txtAmount() const { return _txtAmount; }

protected:
    void ShowContent(Sequence sequence) override;

private:
    Ref<Image> _imgIcon;
    Ref<Text> _txtDescription;
    Ref<Text> _txtAmount;
    Ref<RVOfferPanel> _rvOfferPanel;
};

}
