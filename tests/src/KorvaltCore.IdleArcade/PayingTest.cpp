/*
 * Builds the level the paying tests run on and moves its player. BootLevel wraps a test's objects
 * in a fixed frame of installers, floor, grid and player, and RebootLevel starts that level again
 * on the same save. Unit and UnitRow write the JSON for a row of units, and the getters find the
 * row's objects by the names written there.
 */
#include "PayingTest.h"

#include "KorvaltCore.Game/Controllers/VCamControllers/VirtualCameraController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/GraduallyPayingController.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"
#include "TestSupport/Gestures.h"

namespace KorvaltCore::IdleArcade {

namespace {

class PayingFixtureInstaller final : public Installer {
public:
    void InstallBindings() override {
        // Eager creates the handler without anyone asking for it, so that its Initialize puts the
        // level into "Play". SwitchState needs it bound under its own type too.
        BindInterfacesAndBaseAndSelfTo<SceneStateHandler, PayingStateHandler>(container).Eager();
    }
};

class PayingUnitsInstaller final : public Installer {
public:
    void Describe(Fields& fields) override { fields("_inAnyOrder", _inAnyOrder); }
    void InstallBindings() override {
        // Only one of the two is bound, so a row in order is reached through units() and a row in
        // any order through indexedUnits().
        if (_inAnyOrder) {
            BindDefault<PayingIndexedUnitsController>(container);
        } else {
            BindDefault<PayingUnitsController>(container);
        }
    }

private:
    bool _inAnyOrder = false;
};

CONTENT_TYPE(PayingFixtureInstaller);
CONTENT_TYPE(PayingUnitsInstaller);

}

CONTENT_TYPE(PayingUnitsList);

void PayingStateHandler::Switch(std::string_view state) {
    for (ISwitchableByState* switchable : _switchables) {
        if (!switchable) {
            continue; // its room or object is gone
        }
        // What already is as the state wants it is left alone. Deactivation is tested first, so an
        // active object that lists the state both ways is switched off, and an inactive one is
        // switched on.
        if (switchable->HasDeactivationState(state) && switchable->isActive()) {
            switchable->Deactivate();
        } else if (switchable->HasActivationState(state) && !switchable->isActive()) {
            switchable->Activate();
        }
    }
}

PayingTest::PayingTest() : LevelTest({"src/KorvaltCore.IdleArcade/PayingContent"}) {}

void PayingTest::BootLevel(std::string_view children, std::string_view components) {
    // startMoney is read when the settings are configured, so a test sets it before this call.
    configure = [this](GameCoreSettings& settings) {
        settings.softCurrency.enableSoftCurrency.SetRuntimeValue(true);
        settings.softCurrency.startAmount.SetRuntimeValue(startMoney);
        settings.upgrades.enable.SetRuntimeValue(true);
    };
    // The doubled braces come out single. A comma is added only before text that is there, so
    // empty arguments still give valid JSON. The floor's top is at y = 0, and Main covers 120 *
    // 0.25 = 30 of its 40 units each way.
    _level = fmt::format(R"(
        "components": {{"PayingFixtureInstaller": {{}}, "IdleArcadeSceneInstaller": {{}}, "ProductsInstaller": {{}} {0}{1}}},
        "children": [
            {{"name": "Floor", "layer": "Ground", "position": [0, -0.5, 0],
              "components": {{"BoxCollider": {{"size": [40, 1, 40]}}}},
              "children": [{{"name": "Look", "position": [0, 0.5, 0], "components": {{"MeshRenderer": {{
                  "mesh": "Models/Store/Floor", "size": [40, 0, 40], "tint": "livingRoomFloor", "castShadows": false}}}}}}]}},
            {{"name": "Grid", "components": {{"Pathfinder": {{"graphs": [
                {{"name": "Main", "width": 120, "depth": 120, "nodeSize": 0.25}}]}}}}}},
            {{"name": "Player", "template": "Templates/PayingPlayer"}} {2}{3}])",
                         components.empty() ? "" : ", ", components, children.empty() ? "" : ", ", children);
    Boot(_level);
    Resolve<VirtualCameraController>()->SetFollow(player()->transform(), {VirtualCameraController::MainId});
    RunFor(1.5s); // until the cover has lifted
}

// Pointers taken before the reboot belong to the old scene; look the objects up again afterwards.
void PayingTest::RebootLevel() {
    Reboot();
    Resolve<VirtualCameraController>()->SetFollow(player()->transform(), {VirtualCameraController::MainId});
    RunFor(1.5s); // until the cover has lifted
}

void PayingTest::StandUntilPayingStops() {
    const Ref paying = Resolve<GraduallyPayingController>();
    // Without waiting for the start, the second wait would succeed at once, before any payment has
    // begun.
    ASSERT_TRUE(RunUntil([&] { return paying->isRunning(); }, 3s));
    ASSERT_TRUE(RunUntil([&] { return !paying->isRunning(); }, 30s));
}

std::string PayingTest::Unit(int index, Vector3 position) {
    return fmt::format(R"({{"name": "Unit{0}", "position": [{1}, 0, {2}], "components": {{"UnitView": {{}}}},
        "children": [
            {{"name": "PaySection", "template": "Templates/Paying/UnitPaySection"}},
            {{"name": "Work", "active": false,
              "components": {{"WorkSection": {{}}, "ConfettiAndScaleUpWorkSectionAppearAnimationItem": {{}},
                "MeshRenderer": {{"mesh": "Models/Store/Podium"}}}}}}]}})",
                       index, position.x, position.z);
}

std::string PayingTest::UnitRow(int count, std::string_view listOptions, bool inAnyOrder) {
    std::string units;
    for (int i = 0; i < count; ++i) {
        // Units stand 3 apart from x = -3 on: -3, 0, 3, 6.
        units += (i ? ", " : "") + Unit(i, {3.0f * static_cast<float>(i) - 3, 0, 4});
    }
    return fmt::format(
        R"({{"name": "Units", "components": {{"ObjectContext": {{}}, "PayingUnitsInstaller": {{"_inAnyOrder": {3}}},
        "SceneBinding": {{"_components": ["@.:PayingUnitsList"]}},
        "PayingUnitsList": {{"_priceConfig": {{"type": "UpgradePropertyDataConfig", "id": "UnitPrices",
            "valueConfig": {{"start": 100, "step": 50, "formula": "Plus"}},
            "priceConfig": {{"start": 7, "step": 1, "formula": "Plus"}}}} {0}{1}}}}},
        "children": [{2}]}})",
        listOptions.empty() ? "" : ", ", listOptions, units, inAnyOrder);
}

PayingUnitsController* PayingTest::units() const {
    return Find<ObjectContext>("Units")->container().Resolve<PayingUnitsController>();
}

PayingIndexedUnitsController* PayingTest::indexedUnits() const {
    return Find<ObjectContext>("Units")->container().Resolve<PayingIndexedUnitsController>();
}

UnitPaySection* PayingTest::section(int unit) const {
    return Find<UnitView>(fmt::format("Units/Unit{}", unit))->paySection();
}

MainCharacterView* PayingTest::player() const {
    return Resolve<InteractorCharactersCollection>()->mainCharacterView();
}

bool PayingTest::WalkTo(Vector3 target, float tolerance, int maxFrames) {
    return _finger.WalkTo(*player()->transform(), target, tolerance, maxFrames);
}

void PayingTest::WalkFor(Vector3 direction, Duration time) {
    // At 60 frames a second, 0.5 s makes 30 calls of Steer; a part of a frame is dropped.
    for (int frame = 0; frame < static_cast<int>(time.count() * 60); ++frame) {
        _finger.Steer(direction);
    }
    _finger.Lift();
}

}
