/*
 * Lets authored events show and hide a canvas view through the virtual methods, overrides
 * included.
 */
#include "KorvaltCore.Game/Views/UI/CoreUIView.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(CoreUIView);
CONTENT_TYPE(CrossPromoView);

void CoreUIView::Describe(Fields& fields) {
    CoreView::Describe(fields);
    fields.Offer("Show", [this] { Show(); });
    fields.Offer("Hide", [this] { Hide(); });
}

}
