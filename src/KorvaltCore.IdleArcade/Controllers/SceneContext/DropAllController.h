#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.IdleArcade/Module.h"

namespace KorvaltCore::IdleArcade {

class ButtonDropAll;
class InteractorCharactersCollection;
class ProductsCarriersController;
class VisitorsStackingsCollection;

/// Offers a button while the player carries something, and empties their hands and shoulders on demand.
class DropAllController final : public Implements<ControllerInternal, IInitializable> {
public:
    void Inject(Injector& inject) override;
    void Initialize() override;

    void DropAll();

    /// Looked at when the player's load next changes.
    bool allowedToShowButton = true;

private:
    void ValidateButton();
    void SetButtonShown(bool shown);

    Ref<ButtonDropAll> buttonDropAll;
    Ref<InteractorCharactersCollection> interactorCharactersCollection;

    Ref<VisitorsStackingsCollection> _visitorsStackings;
    Ref<ProductsCarriersController> _carriersController;
    bool _isButtonShown = false;
};

}
