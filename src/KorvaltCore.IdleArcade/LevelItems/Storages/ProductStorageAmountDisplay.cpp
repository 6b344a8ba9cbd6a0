/*
 * Writes the amount of the storage's product kind and the shared maximum as text, once at the
 * start and again on every change of the products model.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Storages/ProductStorageAmountDisplay.h"

#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductsController.h"
#include "KorvaltCore.IdleArcade/Models/ProductsModel.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(ProductStorageAmountDisplay);

void ProductStorageAmountDisplay::Describe(Fields& fields) {
    fields("_txtCount", _txtCount);
}

void ProductStorageAmountDisplay::Inject(Injector& inject) {
    inject(productsController);
}

void ProductStorageAmountDisplay::Construct() {
    productsController->model->onChange.On(this, [this] { Validate(); });
    // The signal reports changes only, so the first text has to be drawn here.
    Validate();
}

void ProductStorageAmountDisplay::ValidateInternal(bool) {
    const ProductsModel& model = *productsController->model;
    // An amount of 3 with a maximum of 10 reads "3/10".
    _txtCount->SetText(fmt::format("{0}/{1}", model.GetAmount(Ref(_storageCached.value())->id()), model.maxAmount));
}

}
