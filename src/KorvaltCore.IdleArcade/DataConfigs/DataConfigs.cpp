/*
 * Registers the config types as content and ties each field name to the member it fills. The types
 * hold plain data, apart from the visitor templates, which also check their list and pick from it.
 */
#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"

#include "KorvaltCore.IdleArcade/LevelItems/Products/ProductView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorCharacterView.h"
#include "KorvaltCore.Plugins/Extensions/ArrayExtensions.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(ProductDataConfig);
CONTENT_TYPE(ProductsGroupDataConfig);
CONTENT_TYPE(RoomDataConfig);
CONTENT_TYPE(VisitorTemplatesDataConfig);

void ProductDataConfig::Describe(Fields& fields) {
    fields("id", id);
    fields("infinite", infinite);
    fields("icon", icon);
    fields("viewTemplate", viewTemplate);
}

void ProductsGroupDataConfig::Describe(Fields& fields) {
    fields("items", items);
}

void RoomDataConfig::Describe(Fields& fields) {
    fields("id", id);
    fields("stateAtStart", stateAtStart);
}

void VisitorTemplatesDataConfig::Describe(Fields& fields) {
    fields("visitorTemplates", visitorTemplates);
    fields.Require(!visitorTemplates.empty(), "there must be at least one template");
}

// Picks without an emptiness check of its own: it relies on the `Require` in `Describe` for at
// least one template.
VisitorCharacterView* VisitorTemplatesDataConfig::Get() const {
    return ArrayExtensions::Random(visitorTemplates);
}

}
