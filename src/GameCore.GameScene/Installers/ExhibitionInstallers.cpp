/*
 * Wires an exhibition in nested levels: the exhibition itself, the slots of a stage, and the
 * single slot, with one more installer for the controller that opens exhibitions. What the
 * exhibition level binds, such as its stages and the base save key, is what the controllers
 * further in ask for.
 */
#include "GameCore.GameScene/Installers/ExhibitionInstallers.h"

#include "GameCore.GameScene/Controllers/ExhibitionContext/ExhibitionFreeCratesController.h"
#include "GameCore.GameScene/Controllers/ExhibitionContext/ExhibitionSlotsFillingController.h"
#include "GameCore.GameScene/Controllers/ExhibitionContext/ExhibitionStagesUpgradeController.h"
#include "GameCore.GameScene/Controllers/RoomContext/ExhibitionsOpeningController.h"
#include "GameCore.GameScene/Controllers/SlotContext/ExhibitionSlotCollectingUnitController.h"
#include "GameCore.GameScene/Controllers/StageContext/ExhibitionSlotsOpeningController.h"
#include "GameCore.GameScene/Misc/GCStr.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"

namespace GameCore::GameScene {

CONTENT_TYPE(ExhibitionInstaller);
CONTENT_TYPE(ExhibitionSlotsInstaller);
CONTENT_TYPE(ExhibitionSlotInstaller);
CONTENT_TYPE(ExhibitionsInstaller);

void ExhibitionInstaller::Describe(Fields& fields) {
    fields("_unitView", _unitView);
}

void ExhibitionInstaller::Inject(Injector& inject) {
    Installer::Inject(inject);
    inject(room);
    inject(exhibitionUnits);
}

// For a room with the id Hall and the third exhibition this gives HallExhibition2, and the slots'
// opening record adds SlotsOpening to it. The position is part of the key, so reordering the
// exhibitions would match saved progress to different ones.
std::string ExhibitionInstaller::BaseSaveKey() const {
    return fmt::format("{}Exhibition{}", room->id(), exhibitionUnits->IndexOf(_unitView));
}

void ExhibitionInstaller::InstallBindings() {
    container->BindInstance(_unitView);
    container->BindInstance(_unitView->stages());
    // A plain string says nothing about its use, so it is bound under an id, and
    // ExhibitionSlotsOpeningController asks for it by the same id.
    container->BindValue(BaseSaveKey()).WithId(GCStr::RoomExhibitionBaseSaveKey);
    BindDefault<ExhibitionStagesUpgradeController>(container);
    BindDefault<ExhibitionSlotsFillingController>(container);
    BindDefault<ExhibitionFreeCratesController>(container);
}

void ExhibitionSlotsInstaller::InstallBindings() {
    BindDefault<ExhibitionSlotsOpeningController>(container);
}

void ExhibitionSlotInstaller::InstallBindings() {
    BindDefault<ExhibitionSlotCollectingUnitController>(container);
    // The slot view is taken from the installer's own object, so both must sit on the same one.
    container->BindInstance(GetComponent<ExhibitionSlotUnitView>());
}

void ExhibitionsInstaller::InstallBindings() {
    BindDefault<ExhibitionsOpeningController>(container);
}

}
