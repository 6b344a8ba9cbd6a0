/*
 * Reads the till's authored points and decides who may serve it.
 */
#include "GameCore.GameScene/LevelItems/CashierDesk/CashierDeskView.h"

#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"

namespace GameCore::GameScene {

CONTENT_TYPE(CashierDeskView);
CONTENT_TYPE(CashierDeskInteractItem);

void CashierDeskView::Describe(Fields& fields) {
    UnitView::Describe(fields);
    fields("_visitorLookDirection", _visitorLookDirection);
    fields("_waitPoints", _waitPoints);
    // Stands after the field is read, because it tests the value just filled in.
    fields.Require(_waitPoints != nullptr, "_waitPoints must be set");
}

bool CashierDeskInteractItem::CanInteract(InteractorCharacterModel* interactorModel) {
    // The cast gives null for another kind of view and for a null view, so both are refused; the
    // model itself must not be null.
    return dynamic_cast<MainCharacterView*>(interactorModel->view.get()) != nullptr;
}

}
