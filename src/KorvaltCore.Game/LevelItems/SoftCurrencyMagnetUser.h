/*
 * Holds one magnet's settings as public fields, next to the controller it registers with. Until
 * content or code sets them, the magnet is inactive and has zero radius and force.
 */
#pragma once

#include "KorvaltCore.Game/LevelSystem/LevelItem.h"
#include "Physics/Physics.h"

namespace KorvaltCore::Game {

class SoftCurrencyMagnetController;

/// Draws the money around it towards itself.
class SoftCurrencyMagnetUser final : public LevelItem {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;
    void Construct() override;

    bool active = false;
    float radius = 0;
    float force = 0; // metres a second
    LayerMask layerMask;
    QueryTriggerInteraction queryTriggerInteraction = QueryTriggerInteraction::UseGlobal;

private:
    Ref<SoftCurrencyMagnetController> controller;
};

}
