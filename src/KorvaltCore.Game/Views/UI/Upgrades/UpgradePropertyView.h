#pragma once

#include "KorvaltCore.Game/Models/UpgradePropertyModel.h"
#include "Scene/Component.h"

namespace KorvaltCore::Game {

class UpgradesDialog;
class UpgradePropertyViewElement;

/// One row of the upgrades dialog: it hands its upgrade's model to the elements below it, each of which shows one
/// aspect of it, and renders them again whenever the model changes. It lives as long as its dialog.
class UpgradePropertyView final : public Component {
public:
    void Init(UpgradesDialog* dialog, UpgradePropertyModel* model);
    void Validate(bool animate);
    void OnUpgrade();
    /// Passed on to the elements; the dialog does not call it.
    void OnLevelUp();

    UpgradesDialog* dialog() const { return _dialog; }
    UpgradePropertyModel* model() const { return _model; }
    /// Every element in the row, inactive ones included, in hierarchy order.
    const std::vector<UpgradePropertyViewElement*>& items();

private:
    Ref<UpgradesDialog> _dialog;
    UpgradePropertyModel* _model = nullptr; // kept by the upgrades controller for the app's life
    std::optional<std::vector<UpgradePropertyViewElement*>> _items;
};

/// One aspect of a row, which renders itself from the row's model.
class UpgradePropertyViewElement : public Component {
public:
    void Init(UpgradePropertyView* view);

    virtual void InitInternal() {}
    /// With `animate` when the model or the balance changed while the dialog was open.
    virtual void Validate(bool animate) = 0;
    virtual void OnUpgrade() {}
    virtual void OnLevelUp() {}

protected:
    UpgradePropertyView* view() const { return _view; }
    UpgradePropertyModel* model() const { return _view->model(); }

private:
    Ref<UpgradePropertyView> _view;
};

}
