/*
 * Queues save problems and shows them one dialog at a time. Initialize picks up what SaveFile
 * already reports and then listens for later trouble; both ways lead to Tell, which drops a cause
 * already told or waiting and starts ShowEach when it is not running. ShowEach works through the
 * queue until it is empty. The told flags live in an object fetched from the app, while the queue
 * and the routine belong to this controller.
 */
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
    /// By cause.
    std::array<bool, 3> told{};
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
    if (save.keptUnreadableCopy()) {
        OnUnreadableValue();
    }
    if (save.cannotSave()) {
        Tell(Cause::Unsavable);
    }
    save.onCannotSave.Add(this, &SaveNoticeController::OnCannotSave);
    save.onUnreadableCopyKept.Add(this, &SaveNoticeController::OnUnreadableValue);
}

// Causes still waiting are dropped without being marked as told, so a later controller can raise
// them again from its own Initialize.
void SaveNoticeController::Dispose() {
    SaveFile::Get().onCannotSave.Remove(this);
    SaveFile::Get().onUnreadableCopyKept.Remove(this);
    _showing.Stop();
    _waiting.clear();
}

bool& SaveNoticeController::Told(Cause cause) {
    // The array's size must match the number of causes, as `at` throws for an index beyond it.
    return App::Get<SaveNoticesTold>().told.at(static_cast<std::size_t>(cause));
}

void SaveNoticeController::OnUnreadableValue() {
    // A save that was set aside as a whole has been told of already, values and all.
    if (!SaveFile::Get().wasSetAside()) {
        Tell(Cause::PartlyUnreadable);
    }
}

void SaveNoticeController::Tell(Cause cause) {
    // A cause is marked as told only when its turn comes, so the queue has to be searched too, or
    // it could be queued twice.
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
        const std::string_view text = cause == Cause::Unsavable          ? UnsavableText
                                      : cause == Cause::PartlyUnreadable ? PartlyUnreadableText
                                      : SaveFile::Get().wasRestored()    ? UnreadableWithBackupText
                                                                         : UnreadableText;
        // Raised before the request, since the wait below would otherwise end at once if the
        // dialog is not there yet. Either callback lowers it.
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
        // Nothing here resets `_dialog`; the wait relies on the Ref reading as empty once the
        // dialog is gone.
        co_await Until([this] { return !_opening && !_dialog; });
    }
}

}
