/*
 * Opens a room once enough products have been accepted, keeping the count in a saved value. Init
 * reads that value and sets the state, and from then on each signal raises the count through
 * SetProcessed, which validates with animation. ValidateInternal draws the count and, when the
 * target is reached, opens the room after a last punch. The cheat panel changes the count by the
 * same path.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/ProcessedVisitorsRoomOpeningSpot.h"

#include "DebugUI/DebugGui.h"
#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Misc/PaySectionState.h"
#include "KorvaltCore.IdleArcade/Saves/RoomsSaveData.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(ProcessedVisitorsRoomOpeningSpot);

namespace {

constexpr float CountPunch = 0.25f;
constexpr float CountPunchSeconds = 0.2f;
constexpr float AttractPunch = 0.35f;
constexpr float AttractPunchSeconds = 0.5f;
constexpr int AttractPunches = 3;

}

void ProcessedVisitorsRoomOpeningSpot::Describe(Fields& fields) {
    RoomOpeningSpot::Describe(fields);
    fields("_amountToOpen", _amountToOpen);
    fields("_txtProcessedAmount", _txtProcessedAmount);
}

void ProcessedVisitorsRoomOpeningSpot::Inject(Injector& inject) {
    RoomOpeningSpot::Inject(inject);
    inject.Optional(cheatPanelGUI);
}

void ProcessedVisitorsRoomOpeningSpot::Init(RoomsSaveData* saveData) {
    RoomOpeningSpot::Init(saveData);
    // The count exists only while the room is for sale; elsewhere an empty _processed means there
    // is nothing to count.
    if (isStillForSale()) {
        _processed.emplace("ProcessedOpening" + roomConfig()->id, 0);
        // With 10 needed and 10 saved, the state becomes Unlocked and the validation below opens
        // the room without animation. With 7 saved it stays Locked, shows "7/10" and starts
        // listening.
        if (reachedNeededAmount()) {
            SetState(PaySectionState::Unlocked);
        } else {
            SetState(PaySectionState::Locked);
            hub->Get<IASgnl::VisitorSignals::AcceptProduct>()
                .On(this, &ProcessedVisitorsRoomOpeningSpot::OnProcessed)
                ->OffWhen([this] { return reachedNeededAmount(); });
        }
        Validate(false);
    }
    // Added for rooms already sold as well; DrawCheats draws nothing for those.
    if (cheatPanelGUI) {
        cheatPanelGUI->Add({this, [this](float width, float) { DrawCheats(width); }}, 0);
    }
}

void ProcessedVisitorsRoomOpeningSpot::PlayAttractAnimation() {
    Tween::PunchScale(_txtProcessedAmount->transform(), Vector3(AttractPunch), AttractPunchSeconds, 1)
        .Loops(AttractPunches)
        .Id(this);
}

void ProcessedVisitorsRoomOpeningSpot::ValidateInternal(bool animate) {
    if (state() != PaySectionState::Locked) {
        if (reachedNeededAmount()) {
            SetOpen(false);
        }
        return;
    }
    if (!_processed) { // until the room's save is read
        return;
    }
    // The shown count is capped: 13 processed of 10 reads "10/10", though the saved value stays
    // 13.
    _txtProcessedAmount->SetText(fmt::format("{0}/{1}", std::min(_processed->value(), _amountToOpen), _amountToOpen));
    if (!animate) {
        return;
    }
    // A punch cut short would leave the text at an odd size, and the next one would start from
    // there.
    _txtProcessedAmount->transform()->SetLocalScale(1);
    // The opening hangs on the last punch's completion. Another count arriving meanwhile must not
    // reach the kill below, or that punch would end early and its callback might not open the
    // room.
    if (_opening) {
        return;
    }
    // Shares its id with the attract animation, so a new count ends that too.
    Tween::Kill(this);
    const Tween punch =
        Tween::PunchScale(_txtProcessedAmount->transform(), Vector3(CountPunch), CountPunchSeconds, 1, 1).Id(this);
    if (reachedNeededAmount()) {
        _opening = true;
        punch.OnComplete({this, [this] { SetOpen(true); }});
    }
}

void ProcessedVisitorsRoomOpeningSpot::OnProcessed() {
    if (_processed) {
        SetProcessed(_processed->value() + 1);
    }
}

void ProcessedVisitorsRoomOpeningSpot::SetProcessed(int count) {
    if (!_processed) {
        return;
    }
    // Taking 1 from a count of 0 stores 0, not -1.
    _processed->SetValue(std::max(0, count));
    Validate(true);
}

void ProcessedVisitorsRoomOpeningSpot::DrawCheats(float width) {
    if (!sceneObject()->activeInHierarchy() || !_processed) {
        return;
    }
    DebugGui& gui = DebugGui::Get();
    gui.Box(width, [&] {
        gui.Label("Room Opening Spot: " + roomConfig()->id);
        // Read once, so the buttons' new values all start from the same count.
        const int count = _processed->value();
        const std::pair<std::string_view, int> buttons[] = {{"Add 1 processed", count + 1},
                                                            {"Add 10 processed", count + 10},
                                                            {"Set All Processed", _amountToOpen},
                                                            {"Sub 1 processed", count - 1}};
        for (const auto& [label, newCount] : buttons) {
            if (gui.Button(label)) {
                SetProcessed(newCount);
            }
        }
    });
}

}
