#pragma once

#include "KorvaltCore.Game/API/AdsInterfaces.h"
#include "KorvaltCore.Game/Views/UI/RVOfferPanel.h"
#include "KorvaltCore.Game/Views/UI/Windows/UIDialogWindow.h"
#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::Game {
class UIWindowFactory;
}

namespace KorvaltCore::IdleArcade {

/// Buys something with a rewarded video: a watched video brings `onSuccess` and the dialog hides itself; a video that
/// was not watched to the end leaves it open. No-thanks brings `onCancel`.
class RvGetDialog final : public UIDialogWindow {
public:
    static constexpr float HideDelaySeconds = 0.1f;

    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

    RVOfferPanel* rvOfferPanel() const { return _rvOfferPanel; }

    std::string rvPlacementName;
    TheSignal<> onSuccess;
    TheSignal<> onCancel;

protected:
    void Init() override;

private:
    void OnRvClick();
    void OnVideoClosed();

    Ref<RVOfferPanel> _rvOfferPanel;
    std::string _defaultLabel;
    Ref<IAdsRVRunner> _rvRunner;
    Ref<RVResultModel> _result;
};

/// One "RvGet" dialog at a time, for whoever offers something for a video. It counts as open from the request on, so
/// a second request while the first dialog still loads opens nothing; a dialog that arrives after `Close` is thrown
/// away unseen.
class RvGetDialogRequest final : public Object {
public:
    /// `onCreated` fills the dialog before it shows; `onSuccess` follows a watched video, after which the dialog has
    /// hidden itself.
    void Open(UIWindowFactory& factory, std::string placement, Callback<RvGetDialog*> onCreated, Callback<> onSuccess);
    /// Hides the open dialog once, and forgets it.
    void Close();

    bool isOpen() const { return _requested; }
    RvGetDialog* dialog() const { return _dialog.get(); }

private:
    void OnSuccess();
    void OnCancel();

    Ref<RvGetDialog> _dialog;
    Callback<> _onSuccess;
    bool _requested = false;
    int _serial = 0; // which request a dialog that arrives belongs to
};

}
