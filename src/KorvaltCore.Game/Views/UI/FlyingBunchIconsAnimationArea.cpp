/*
 * Holds the authored look of an icon burst and keeps itself registered with the presenter from
 * Construct() until it is destroyed.
 */
#include "KorvaltCore.Game/Views/UI/FlyingBunchIconsAnimationArea.h"

#include "KorvaltCore.Game/Presenters/FlyingBunchIconsAnimationPresenter.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(FlyingBunchIconsAnimationArea);

void FlyingBunchIconsAnimationArea::Describe(Fields& fields) {
    CoreUIView::Describe(fields);
    fields("_id", _id);
    fields("_itemTemplate", _itemTemplate);
    fields("_radiusMinMax", _radiusMinMax);
    fields("_durationMinMax", _durationMinMax);
}

void FlyingBunchIconsAnimationArea::Inject(Injector& inject) {
    CoreUIView::Inject(inject);
    inject(presenter);
}

void FlyingBunchIconsAnimationArea::Construct() {
    presenter->AddArea(this);
}

void FlyingBunchIconsAnimationArea::OnDestroy() {
    CoreUIView::OnDestroy();
    // The reference may be empty by now, and then there is no presenter to unregister from.
    if (presenter) {
        presenter->RemoveArea(this);
    }
}

}
