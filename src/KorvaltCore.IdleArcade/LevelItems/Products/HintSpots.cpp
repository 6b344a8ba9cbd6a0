/*
 * Switches hint objects to match a storage or a carrier on the handler's object. Each handler
 * registers with the initializable manager and ignores refreshes until Initialize has run; after
 * that, change signals and enabling or disabling lead through Refresh to ValidateInternal. The
 * product handler also owns an order pop-up, which it spawns and despawns along with the hint.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Products/HintSpots.h"

#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductOrderController.h"
#include "KorvaltCore.IdleArcade/UI/IconPopUps.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(ProductHintSpot);
CONTENT_TYPE(MaxHintSpot);
CONTENT_TYPE(MaxHintSpotHandler);
CONTENT_TYPE(ProductHintSpotHandler);

void ProductHintSpot::Describe(Fields& fields) {
    fields("_popUpPoint", _popUpPoint);
}

void HintSpotHandler::Inject(Injector& inject) {
    CoreView::Inject(inject);
    inject(initializableManager);
}

void MaxHintSpotHandler::Describe(Fields& fields) {
    HintSpotHandler::Describe(fields);
    fields("_spot", _spot);
}

void ProductHintSpotHandler::Describe(Fields& fields) {
    HintSpotHandler::Describe(fields);
    fields("_spot", _spot);
    fields("_icon", _icon);
}

void ProductHintSpotHandler::Inject(Injector& inject) {
    HintSpotHandler::Inject(inject);
    inject(productOrderController);
}

void ProductHintSpot::ForceHide() {
    forceHide = true;
    // The flag is set before the signal goes out, because the handler answers by validating at
    // once and reads it to take the pop-up away.
    sceneObject()->SetActive(false);
    onForceHide.Dispatch();
}

void HintSpotHandler::Initialize() {
    _initialized = true;
    Validate();
}

void HintSpotHandler::Refresh() {
    // OnEnable and OnDisable can call this before Initialize; those calls are dropped, and
    // Initialize validates once to catch up.
    if (_initialized) {
        Validate();
    }
}

void MaxHintSpotHandler::Construct() {
    HintSpotHandler::Construct();
    Ref(_storageCached.value())->onChange.On(this, &MaxHintSpotHandler::Refresh);
}

void MaxHintSpotHandler::ValidateInternal(bool) {
    _spot->sceneObject()->SetActive(_storageCached.value()->IsMax());
}

void ProductHintSpotHandler::Construct() {
    HintSpotHandler::Construct();
    _spot->onForceHide.On(this, &ProductHintSpotHandler::Refresh);
    Ref(_carrierCached.value())->onChange.On(this, [this] {
        // Must come before Refresh, or the hint would stay hidden although the carrier has changed
        // and may be empty.
        _spot->ResetForceHide();
        Refresh();
    });
}

void ProductHintSpotHandler::ValidateInternal(bool) {
    const bool isActive = sceneObject()->activeInHierarchy();
    const bool shown = isActive && !_spot->forceHide && _carrierCached.value()->IsEmpty();
    // While the handler's own object is inactive the spot is left as it is, but shown is false, so
    // the pop-up still goes.
    if (isActive) {
        _spot->sceneObject()->SetActive(shown);
    }
    // _popUp also records whether one is out, so repeated refreshes neither spawn a second nor
    // despawn twice.
    if (shown && !_popUp) {
        _popUp = productOrderController->SpawnOrderPopUp(_icon, _spot->popUpPoint());
    } else if (!shown && _popUp) {
        productOrderController->DespawnOrderPopUp(std::exchange(_popUp, nullptr));
    }
}

}
