/*
 * Declares an interact item whose behaviour is set by content: the described fields say which
 * window to open and for which group, and an injected controller opens it.
 */
#pragma once

#include "KorvaltCore.Game/Configs/UpgradePropertyDataConfig.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractItem.h"

namespace KorvaltCore::Game {
class UpgradesWindowController;
}

namespace KorvaltCore::IdleArcade {

/// A spot that opens the upgrades dialog of its group when the player steps on it.
class UpgradesInteractItem final : public InteractItem {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

    bool CanInteract(InteractorCharacterModel* interactorModel) override;
    void Interact(InteractorCharacterModel* interactorModel) override;

    const UpgradesGroupDataConfig* upgradesGroup() const { return _upgradesGroup; }

private:
    // Filled by Inject, unlike the fields below, which Describe binds.
    Ref<UpgradesWindowController> upgradesWindowController;

    Ref<UpgradesGroupDataConfig> _upgradesGroup;
    std::string _caption;
    std::string _dialogWindowId;
    // Passed to the controller with each request; false unless set otherwise.
    bool _pauseWhenDialogShows = false;
};

}
