/*
 * Keeps a group's visitors in two lists: CreateModel adds to both, OnOperate takes a visitor out
 * of the waiting one, and Remove clears it from both and destroys its scene object.
 */
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/VisitorsCollection.h"

#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorCharacterView.h"
#include "KorvaltCore.IdleArcade/Models/VisitorCharacterModel.h"

namespace KorvaltCore::IdleArcade {

VisitorPtr VisitorsCollection::CreateModel(VisitorCharacterView* view) {
    auto model = std::make_shared<VisitorCharacterModel>();
    model->collection = this;
    model->view = view;
    models.push_back(model);
    waiting.push_back(model);
    return model;
}

bool VisitorsCollection::Has(const VisitorPtr& model) const {
    return std::ranges::find(models, model) != models.end();
}

VisitorPtr VisitorsCollection::GetModelBy(const VisitorCharacterView* view) const {
    const auto found = std::ranges::find_if(models, [&](const VisitorPtr& model) { return model->view == view; });
    return found == models.end() ? nullptr : *found;
}

// Taken by value, so the visitor stays valid even if the caller passes an element of the lists
// erased below.
void VisitorsCollection::Remove(VisitorPtr model) {
    // A view from outside the group arrives as null and stops here.
    if (!Has(model)) {
        return;
    }
    model->view->sceneObject()->Destroy();
    model->Clean();
    std::erase(models, model);
    std::erase(waiting, model);
}

}
