/*
 * Binds the product's config, which its id is read from.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Products/ProductView.h"

namespace KorvaltCore::IdleArcade {

void ProductView::Describe(Fields& fields) {
    fields("_dataConfig", _dataConfig);
}

}
