/*
 * Passes every change of amount to the model first and then redraws the panel from it, so the
 * panel shows what the model holds and not what was asked for. Storages are not kept here: they
 * are gathered from the registered collections on each request.
 */
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductsController.h"

#include "KorvaltCore.IdleArcade/Controllers/RoomContext/ProductStoragesCollection.h"
#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/ProductStorage.h"
#include "KorvaltCore.IdleArcade/Models/ProductsModel.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"
#include "KorvaltCore.IdleArcade/UI/ProductsPanel.h"

namespace KorvaltCore::IdleArcade {

void ProductsController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(model);
    inject.Optional(panel);
}

void ProductsController::Construct() {
    // The panel is optional, and without it the model is still kept. Its entries are created
    // before RefreshPanel sets their amounts.
    if (panel) {
        for (const ProductDataConfig* kind : ProductsSettings::def()->dataConfigs) {
            panel->Create(kind);
        }
        RefreshPanel();
    }
}

void ProductsController::AddStoragesCollection(ProductStoragesCollection* collection) {
    if (std::find(storageCollections.begin(), storageCollections.end(), collection) != storageCollections.end()) {
        Log::Error("ProductStorageCollection is already in list.");
        return;
    }
    storageCollections.emplace_back(collection);
}

// Builds a new vector on each call, so callers may change the result without touching the
// collections.
std::vector<ProductStorage*> ProductsController::allStorages() const {
    std::vector<ProductStorage*> storages;
    for (const auto& collection : storageCollections) {
        storages.insert(storages.end(), collection->storages.begin(), collection->storages.end());
    }
    return storages;
}

std::vector<ProductStorage*> ProductsController::GetStoragesById(std::string_view id) const {
    std::vector<ProductStorage*> storages = allStorages();
    std::erase_if(storages, [&](const ProductStorage* storage) { return storage->id() != id; });
    return storages;
}

// A negative amount takes products away: Use passes -1.
void ProductsController::Add(std::string_view id, int amount, bool pulse) {
    model->Add(id, amount);
    if (panel) {
        RefreshPanel();
        if (pulse) {
            panel->PulseAnimation(id);
        }
    }
}

// Needs a panel, which both callers check for. It sets every configured kind, not just the one
// that changed.
void ProductsController::RefreshPanel() {
    for (const auto& kind : ProductsSettings::def()->dataConfigs) {
        panel->SetAmount(kind->id, model->GetAmount(kind->id), model->maxAmount);
    }
}

}
