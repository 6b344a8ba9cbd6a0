/*
 * Drives one upgrade row by forwarding each event to the elements found beneath it. Init binds the
 * row to its model, sets up the elements and renders them without animation; later model changes
 * arrive at OnUpgrade, which renders again with animation.
 */
#include "KorvaltCore.Game/Views/UI/Upgrades/UpgradePropertyView.h"

#include "KorvaltCore.Game/Views/UI/Windows/UpgradesDialog.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(UpgradePropertyView);

void UpgradePropertyView::Init(UpgradesDialog* dialog, UpgradePropertyModel* model) {
    _dialog = dialog;
    _model = model;
    // The subscription ends with the row, which ends with the dialog.
    model->onChange.On(this, &UpgradePropertyView::OnUpgrade);
    // All elements are set up before the first Validate, since they read the model through the row
    // and some record their original look here.
    for (UpgradePropertyViewElement* element : items()) {
        element->Init(this);
    }
    Validate(false);
}

const std::vector<UpgradePropertyViewElement*>& UpgradePropertyView::items() {
    if (!_items) {
        _items = GetComponentsInChildren<UpgradePropertyViewElement>(/*includeInactive*/ true);
    }
    return *_items;
}

void UpgradePropertyView::Validate(bool animate) {
    for (UpgradePropertyViewElement* element : items()) {
        element->Validate(animate);
    }
}

void UpgradePropertyView::OnUpgrade() {
    // Elements render the new state first, so their OnUpgrade effects play over up-to-date
    // content.
    Validate(true);
    for (UpgradePropertyViewElement* element : items()) {
        element->OnUpgrade();
    }
}

void UpgradePropertyView::OnLevelUp() {
    for (UpgradePropertyViewElement* element : items()) {
        element->OnLevelUp();
    }
}

void UpgradePropertyViewElement::Init(UpgradePropertyView* view) {
    _view = view;
    InitInternal();
}

}
