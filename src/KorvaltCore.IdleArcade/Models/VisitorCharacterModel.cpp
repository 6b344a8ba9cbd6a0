/*
 * Runs a visitor's routines one at a time and lets go of its wait spot when it is cleaned up.
 */
#include "KorvaltCore.IdleArcade/Models/VisitorCharacterModel.h"

#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/VisitorsStackingController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductOrderController.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsCollection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorCharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorWaitSpots.h"

namespace KorvaltCore::IdleArcade {

void VisitorCharacterModel::RunRoutine(Routine routine, std::string label) {
    view->routineRunner->RunNextFrame(this, UnlessStoppedSince(_stopCount, std::move(routine)), std::move(label),
                                      /*single*/ true);
}

Routine VisitorCharacterModel::UnlessStoppedSince(int stopCount, Routine routine) {
    // Catches a stop made between the request and the start: a routine requested at count 3 does
    // nothing if StopRoutines has raised the count to 4.
    if (stopCount == _stopCount) {
        co_await routine;
    }
}

void VisitorCharacterModel::StopRoutines() {
    ++_stopCount;
    view->routineRunner->Stop(this);
}

void VisitorCharacterModel::Clean() {
    StopRoutines();
    // The spot may have passed to another visitor, whose claim must stay.
    if (waitSpot && waitSpot->visitorModel == this) {
        waitSpot->visitorModel = nullptr;
    }
}

}
