/*
 * Converts the safe area from pixels to anchors at the start and again after each resize, so that
 * the panel follows the screen.
 */
#include "KorvaltCore.Plugins/Components/ScreenSafeAreaCanvasAdapter.h"

#include "Core/Fields.h"
#include "Rendering/Screen.h"

namespace KorvaltCore::Tools {

CONTENT_TYPE(ScreenSafeAreaCanvasAdapter);

void ScreenSafeAreaCanvasAdapter::Describe(Fields& fields) {
    fields("safePanel", safePanel);
    fields("unsafeAreaFillingOutImage", unsafeAreaFillingOutImage);
}

void ScreenSafeAreaCanvasAdapter::Start() {
    Fit();
    Screen::onResize().Add(this, &ScreenSafeAreaCanvasAdapter::Fit);
}

void ScreenSafeAreaCanvasAdapter::Fit() {
    // A safe area from y = 100 to 1900 on a screen 2000 high gives 0.05 and 0.95.
    const Vector2 min = Screen::safeArea().min() / Screen::size();
    const Vector2 max = Screen::safeArea().max() / Screen::size();
    safePanel->SetAnchors(min, max);
    // The image is optional, while the panel must be set.
    if (unsafeAreaFillingOutImage) {
        unsafeAreaFillingOutImage->SetAnchors({min.x, max.y}, {1, 1});
    }
}

}
