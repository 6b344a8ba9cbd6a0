/*
 * Moves an authored box from its object's space into world space and has the active pathfinder
 * update its graphs there.
 */
#include "Navigation/GraphUpdateScene.h"

#include "Core/Fields.h"
#include "Navigation/Pathfinder.h"
#include "Scene/Transform.h"

CONTENT_TYPE(GraphUpdateScene);

void GraphUpdateScene::Describe(Fields& fields) {
    fields("center", _box.center);
    fields("size", _box.size);
}

void GraphUpdateScene::Apply() const {
    if (Pathfinder* pathfinder = Pathfinder::active()) {
        pathfinder->UpdateGraphs(_box.Transformed(transform()->localToWorld()));
    }
}
