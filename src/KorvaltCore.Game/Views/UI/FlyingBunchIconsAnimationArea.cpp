#include "KorvaltCore.Game/Views/UI/FlyingBunchIconsAnimationArea.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(FlyingBunchIconsAnimationArea);

void FlyingBunchIconsAnimationArea::Describe(Fields& fields) {
    CoreUIView::Describe(fields);
    fields("_id", _id);
    fields("_itemTemplate", _itemTemplate);
    fields("_radiusMinMax", _radiusMinMax);
    fields("_durationMinMax", _durationMinMax);
}

}
