#pragma once

#include "KorvaltCore.Game/Views/UI/Windows/GlassUIWindow.h"
#include "UI/Image.h"
#include "UI/Text.h"

namespace KorvaltCore::Game {

class RVOfferPanel;

/// A second chance: a video offer beside a countdown ring and its seconds. Its controller drives it.
class ReviveWindow final : public GlassUIWindow {
public:
    void Describe(Fields& fields) override;

    /// The seconds left, with one decimal.
    void SetTimer(float sec);
    /// 1 is full, 0 empty.
    void SetCountdown(float value) { _imgCountdown->fillAmount = value; }
    RVOfferPanel* rvOfferPanel() const { return _rvOfferPanel; }
    Text* txtTimer() const { return _txtTimer; }

protected:
    void Init() override;
    void ShowContent(Sequence sequence) override;

private:
    Ref<Text> _txtTimer;
    Ref<Image> _imgCountdown;
    Ref<RVOfferPanel> _rvOfferPanel;
};

}
