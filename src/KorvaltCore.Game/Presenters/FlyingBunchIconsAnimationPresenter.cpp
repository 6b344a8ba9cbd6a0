/*
 * Keeps flying-icon areas by id and starts bursts of icons in them. Spawn looks the area up, fills
 * a model with copies of the area's template placed at the start point, and hands it to the
 * controller to animate. An area has to be added before a burst can name it.
 */
#include "KorvaltCore.Game/Presenters/FlyingBunchIconsAnimationPresenter.h"

#include "KorvaltCore.Game/Views/UI/FlyingBunchIconsAnimationArea.h"

namespace KorvaltCore::Game {

void FlyingBunchIconsAnimationPresenter::Inject(Injector& inject) {
    Presenter::Inject(inject);
    inject(controller);
}

void FlyingBunchIconsAnimationPresenter::AddArea(FlyingBunchIconsAnimationArea* area) {
    // On a duplicate id emplace changes nothing, so the first area stays registered when this
    // throws.
    if (!_views.emplace(area->id(), area).second) {
        throw std::invalid_argument(fmt::format("There is already a flying-icons area \"{}\"", area->id()));
    }
}

void FlyingBunchIconsAnimationPresenter::RemoveArea(FlyingBunchIconsAnimationArea* area) {
    // Matches the object, not its id: removing an area that was turned down as a duplicate leaves
    // the registered one in place.
    std::erase_if(_views, [area](const auto& entry) { return entry.second == area; });
}

FlyingBunchIconsAnimationArea* FlyingBunchIconsAnimationPresenter::GetArea(std::string_view id) const {
    const auto found = _views.find(id);
    return found == _views.end() ? nullptr : found->second.get();
}

FlyingBunchIconsAnimationModelPtr FlyingBunchIconsAnimationPresenter::Spawn(std::string_view id, int amount,
                                                                            Vector3 start, Vector3 end) {
    FlyingBunchIconsAnimationArea* area = GetArea(id);
    // Checked before anything is instantiated, so a failed call leaves no icons behind.
    if (!area) {
        throw std::invalid_argument(fmt::format("There is no flying-icons area \"{}\"", id));
    }
    auto model = std::make_shared<FlyingBunchIconsAnimationModel>();
    model->area = area;
    model->amount = amount;
    model->start = start;
    model->end = end;
    for (int i = 0; i < amount; ++i) {
        SceneObject* item = Instantiate(area->itemTemplate(), area->transform());
        item->transform()->SetPosition(start);
        model->items.emplace_back(item);
    }
    controller->Animate(model);
    return model;
}

}
