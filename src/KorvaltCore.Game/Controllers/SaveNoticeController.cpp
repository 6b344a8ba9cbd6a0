#include "KorvaltCore.Game/Controllers/SaveNoticeController.h"

#include "Core/App.h"
#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.Game/Misc/KCStr.h"
#include "KorvaltCore.Game/Views/UI/TransitionOverlays/TransitionOverlayManager.h"
#include "KorvaltCore.Game/Views/UI/Windows/NoticeDialog.h"
#include "Services/SaveFile.h"

namespace KorvaltCore::Game {

namespace {

/// The store is seen for a moment before a notice covers it.
constexpr float SettleSeconds = 0.6f;

/// What has been told in this run, which outlives the scenes.
struct SaveNoticesTold final : Object {
    bool unreadable = false;
    bool unsavable = false;
};

}

void SaveNoticeController::Inject(Injector& inject) {
    inject(_transitionOverlayManager);
    inject(_uiWindowFactory);
}

void SaveNoticeController::Initialize() {
    SaveFile& save = SaveFile::Get();
    if (save.wasSetAside()) {
        Tell(Cause::Unreadable);
    }
    if (save.cannotSave()) {
        Tell(Cause::Unsavable);
    }
    save.onCannotSave.Add(this, &SaveNoticeController::OnCannotSave);
}

void SaveNoticeController::Dispose() {
    SaveFile::Get().onCannotSave.Remove(this);
    _showing.Stop();
    _waiting.clear();
}

bool& SaveNoticeController::Told(Cause cause) {
    auto& told = App::Get<SaveNoticesTold>();
    return cause == Cause::Unreadable ? told.unreadable : told.unsavable;
}

void SaveNoticeController::Tell(Cause cause) {
    if (Told(cause) || std::ranges::find(_waiting, cause) != _waiting.end()) {
        return;
    }
    _waiting.push_back(cause);
    if (!_showing.IsRunning()) {
        _showing = StartRoutine(ShowEach());
    }
}

Routine SaveNoticeController::ShowEach() {
    while (!_waiting.empty()) {
        // A cover still hides the store while it loads.
        co_await Until([this] {
            const TransitionOverlay* overlay = _transitionOverlayManager->overlay();
            return !overlay || !overlay->active;
        });
        co_await RealSeconds(SettleSeconds);
        const Cause cause = _waiting.front();
        _waiting.erase(_waiting.begin());
        Told(cause) = true;
        const std::string_view text = cause == Cause::Unsavable       ? UnsavableText
                                      : SaveFile::Get().wasRestored() ? UnreadableWithBackupText
                                                                      : UnreadableText;
        _opening = true;
        _uiWindowFactory->Create<NoticeDialog>(KCStr::Notice, _transitionOverlayManager->belowContainer(),
                                               {this,
                                                [this, text](NoticeDialog* dialog) {
                                                    _opening = false;
                                                    _dialog = dialog;
                                                    dialog->SetIgnoreTimeScale(true);
                                                    dialog->SetMessage(text);
                                                    dialog->Show();
                                                }},
                                               /*pause*/ false, {this, [this] { _opening = false; }});
        co_await Until([this] { return !_opening && !_dialog; });
    }
}

}
