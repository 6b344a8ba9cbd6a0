/*
 * Models the characters that act on items, with permissions kept as sets of blockers, not as a
 * single flag. Several systems can then block the same character independently, each under its own
 * id. The main character blocks interactions and the joystick under the same id.
 */
#pragma once

#include "KorvaltCore.Game/Controllers/Joystick/JoystickEnablePermissionController.h"
#include "KorvaltCore.Game/Misc/ActionPermissionAuditor.h"
#include "KorvaltCore.Game/Models/CoreModel.h"
#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

class InteractorCharacterView;
class InteractorCharactersCollection;
class ProductsCarriersController;
class VisitorsStackingsCollection;

/// A character that acts on items: the player's, or an assistant.
class InteractorCharacterModel : public CoreModel {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    // True only with no blocker left: if two systems block under different ids, removing one still
    // leaves this false.
    bool allowInteractions() const { return !_interactionPermissionAuditor.hasBlockers(); }
    void BlockInteractions(BlockerKey id) { _interactionPermissionAuditor.Add(std::move(id)); }
    void UnblockInteractions(const BlockerKey& id) { _interactionPermissionAuditor.Remove(id); }
    bool isMainCharacter() const;

    Ref<InteractorCharacterView> view;
    Ref<ProductsCarriersController> productsCarriersController;
    // Can be null; VisitorInteractItem checks for that before asking whether the character can
    // carry.
    Ref<VisitorsStackingsCollection> visitorsStackingsCollection;

private:
    Ref<InteractorCharactersCollection> interactorCharactersCollection;

    ActionPermissionAuditor _interactionPermissionAuditor;
};

/// The player's character, whose movement can be blocked too.
class MainCharacterModel final : public InteractorCharacterModel {
public:
    void Inject(Injector& inject) override;

    void DisableMovement(const BlockerKey& id);
    void EnableMovement(const BlockerKey& id);

private:
    Ref<JoystickEnablePermissionController> joystickEnablePermissionController;
};

}
