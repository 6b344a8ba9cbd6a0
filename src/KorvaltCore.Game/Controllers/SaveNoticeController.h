#pragma once

#include "Core/Routine.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"

#include <vector>

namespace KorvaltCore::Game {

class NoticeDialog;
class TransitionOverlayManager;
class UIWindowFactory;

/// Tells the player, in the "Notice" dialog once the store shows, when their progress, or part of it, could not be
/// read, or cannot be saved. Each cause is told once in a run, however often the scene is loaded again.
class SaveNoticeController final : public Implements<CoreController, IInitializable, IDisposable> {
public:
    static constexpr std::string_view UnreadableText =
        "Your saved progress could not be read, so the store starts afresh. The damaged file was kept beside it.";
    static constexpr std::string_view UnreadableWithBackupText =
        "Your saved progress could not be read, so the store goes on from its last backup. The damaged file was kept "
        "beside it.";
    static constexpr std::string_view PartlyUnreadableText =
        "Part of your saved progress could not be read and starts afresh. The damaged file was kept beside it.";
    static constexpr std::string_view UnsavableText =
        "Progress cannot be saved on this device right now: the disk is full or read-only.";

    void Inject(Injector& inject) override;
    void Initialize() override;
    void Dispose() override;

    NoticeDialog* dialog() const { return _dialog.get(); }

private:
    enum class Cause { Unreadable, PartlyUnreadable, Unsavable };

    static bool& Told(Cause cause);
    void Tell(Cause cause);
    void OnCannotSave() { Tell(Cause::Unsavable); }
    void OnUnreadableValue();
    Routine ShowEach();

    Ref<TransitionOverlayManager> _transitionOverlayManager;
    Ref<UIWindowFactory> _uiWindowFactory;
    Ref<NoticeDialog> _dialog;
    std::vector<Cause> _waiting;
    RoutineHandle _showing;
    bool _opening = false;
};

}
