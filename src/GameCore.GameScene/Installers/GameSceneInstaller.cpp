/*
 * Builds the store scene's container on top of the framework's scene bindings, which are made
 * first. The store's controllers, models and state machine are then bound into the same container,
 * so they can take each other by injection. Two parts depend on the scene: the cheat switches need
 * a cheat panel in the container, and the controller of the player's upgrades needs its authored
 * spot. The switches keep their state in this installer and push it to the renderers on a press.
 */
#include "GameCore.GameScene/Installers/GameSceneInstaller.h"

#include "DebugUI/DebugGui.h"
#include "GameCore.GameScene/Controllers/SceneContext/CashierDeskController.h"
#include "GameCore.GameScene/Controllers/SceneContext/ExhibitionSlotModelCreator.h"
#include "GameCore.GameScene/Controllers/SceneContext/ExhibitionSlotSelectController.h"
#include "GameCore.GameScene/Controllers/SceneContext/ExhibitionSlotsSaveDataProvider.h"
#include "GameCore.GameScene/Controllers/SceneContext/GCRoomsOpeningController.h"
#include "GameCore.GameScene/Controllers/SceneContext/MainCharacterUpgradesAvailableController.h"
#include "GameCore.GameScene/Controllers/SceneContext/PackPriceCalculator.h"
#include "GameCore.GameScene/Controllers/SceneContext/PackingGoodsAnimationController.h"
#include "GameCore.GameScene/Controllers/SceneContext/VfxsController.h"
#include "GameCore.GameScene/Controllers/SceneContext/VisitorExitController.h"
#include "GameCore.GameScene/Controllers/SceneContext/VisitorStrollingPointProvider.h"
#include "GameCore.GameScene/Controllers/SceneContext/VisitorsSelectGoodsController.h"
#include "GameCore.GameScene/Controllers/SceneContext/VisitorsStrollingController.h"
#include "GameCore.GameScene/Models/CollectionsModel.h"
#include "GameCore.GameScene/Models/GCFacadeModel.h"
#include "GameCore.GameScene/States/GameSceneStateMachine.h"
#include "KorvaltCore.Game/API/ICheatPanelGUI.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"
#include "Rendering/ShapeRenderer.h"
#include "Rendering/WorldText.h"
#include "Scene/Scene.h"

namespace GameCore::GameScene {

CONTENT_TYPE(GameSceneInstaller);

namespace {

// The fold over the comma operator runs the lambda once for each type in T, so one call can switch
// several kinds of renderer. It reaches the components found at the time of the call; one created
// later keeps its own state until the next press.
template <class... T>
void SetEnabledAll(bool value) {
    (..., [value] {
        for (T* renderer : Scenes::Get().FindComponents<T>(true)) {
            renderer->SetEnabled(value);
        }
    }());
}

std::string_view OnOff(bool value) {
    return value ? "On" : "Off";
}

}

void GameSceneInstaller::Describe(Fields& fields) {
    KorvaltCoreSceneInstaller::Describe(fields);
    fields("_mainCharacterUpgradesInteractItem", _mainCharacterUpgradesInteractItem);
}

void GameSceneInstaller::InstallBindings() {
    KorvaltCoreSceneInstaller::InstallBindings();
    // TryResolve lets the scene run without a cheat panel: a null result just skips the switches.
    if (auto* cheats = container->TryResolve<ICheatPanelGUI>()) {
        cheats->Add({this, &GameSceneInstaller::DrawCheats}, 0);
    }
    // Bound under its base SceneStateHandler as well as its interfaces, so code that knows just
    // the base gets the store's handler.
    BindInterfacesAndBaseTo<SceneStateHandler, GameSceneStateHandler>(container).Eager();
    BindDefault<GameSceneStateMachine>(container);
    BindDefault<VfxsController>(container);
    BindDefault<GCFacadeModel>(container);
    BindDefault<VisitorStrollingPointProvider>(container);
    BindDefault<VisitorsStrollingController>(container);
    BindDefault<VisitorsSelectGoodsController>(container);
    BindDefault<VisitorExitController>(container);
    BindDefault<ExhibitionSlotSelectController>(container);
    BindDefault<ExhibitionSlotsSaveDataProvider>(container);
    BindDefault<CashierDeskController>(container);
    BindDefault<CollectionsModel>(container);
    BindDefault<ExhibitionSlotModelCreator>(container);
    BindDefault<PackingGoodsAnimationController>(container);
    BindDefault<PackPriceCalculator>(container);
    // The spot and its controller are bound together or not at all, so a scene without the spot
    // never has a controller that lacks it.
    if (_mainCharacterUpgradesInteractItem) {
        // The condition keeps this instance for the one controller; another class that asks for an
        // UpgradesInteractItem is not answered by this binding.
        container->BindInstance(_mainCharacterUpgradesInteractItem)
            .WhenInjectedInto<MainCharacterUpgradesAvailableController>();
        BindDefault<MainCharacterUpgradesAvailableController>(container);
    }
    BindDefault<GCRoomsOpeningController>(container);
    // The order comes from the controller's own constant, so a change there needs no change here.
    container->BindExecutionOrder<GCRoomsOpeningController>(GCRoomsOpeningController::ExecutionOrder);
}

void GameSceneInstaller::DrawCheats(float width, float /*height*/) {
    DebugGui& gui = DebugGui::Get();
    gui.Box(width, [&] {
        gui.Row(2, [&] {
            // The label is formatted before the press is handled, so the new state shows at the
            // next draw.
            if (gui.Button(fmt::format("Shapes: {}", OnOff(_shapesOn)))) {
                // The flag is not read back from the renderers. It starts true, so the first press
                // passes false to every shape found and the second passes true, even to a shape
                // that other code had disabled.
                _shapesOn = !_shapesOn;
                SetEnabledAll<ShapeRenderer>(_shapesOn);
            }
            if (gui.Button(fmt::format("World texts: {}", OnOff(_worldTextsOn)))) {
                _worldTextsOn = !_worldTextsOn;
                SetEnabledAll<WorldText>(_worldTextsOn);
            }
        });
    });
}

}
